#pragma once
// Reads the counts of the main window's panel (the games, wins and tokens
// text slots) from the screen, by drawing each candidate text as the window
// draws it and keeping the one whose pixels match.
#include <windows.h>

#include <optional>
#include <string>

struct PanelCounts {
  long long games = 0, wins = 0, tokens = 0;
};

// The counts, or why there are none: the window hidden or minimised,
// collapsed or too small to hold the panel, or a slot that does not read as
// its label and a number (covered or not yet painted).
struct PanelReading {
  std::optional<PanelCounts> counts;
  std::string problem;
};

PanelReading ReadPanelCounts(HWND window);
