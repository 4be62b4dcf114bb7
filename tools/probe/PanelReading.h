#pragma once
// Reads the counts of the main window's panel (the games, wins and tokens
// text slots) from the screen, by drawing each candidate text as the window
// draws it and keeping the one whose pixels match.
#include <windows.h>

#include <optional>

struct PanelCounts {
  long long games = 0, wins = 0, tokens = 0;
};

// None when a slot does not read as its label and a number (covered,
// hidden, collapsed or not yet painted).
std::optional<PanelCounts> ReadPanelCounts(HWND window);
