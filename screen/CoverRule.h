#pragma once
// When the game is covered: the one rule that reading, counting, playing and
// the input guard share. A place of the game is covered when a window that
// the user can see lies over it and is none of the game's own: its window,
// the windows it owns, and its dialogs. Every other window of the game's
// process covers like another program's: a browser runs all its windows in
// one process (its other windows, picture-in-picture video, pop-ups).
// Portable: WindowCover.cpp gathers the facts of the windows above the game
// from the system.

#include <cstdint>
#include <vector>

#include "screen/ImageTypes.h"

// What covers the game, by what raising the game can do about it.
enum class CoverKind {
  None,     // nothing that the user can see
  Other,    // another program's window: raising the game can move it
  Topmost,  // another program's always-on-top window over a game that is not: the game cannot come above it
  Own,      // Kelvadi's own window: the user has to move it
};

// A window's rectangle on the screen; right and bottom exclusive, as the
// system gives it.
struct WindowBounds {
  int left = 0, top = 0, right = 0, bottom = 0;
};

// One window above the game in the Z order, as the system tells it.
struct StackedWindow {
  std::uintptr_t window = 0;
  std::uint32_t process = 0;
  bool visible = false;       // shown (WS_VISIBLE)
  bool minimised = false;
  bool cloaked = false;       // hidden by the shell though shown: another virtual desktop, a suspended app
  bool layered = false;       // WS_EX_LAYERED
  bool transparent = false;   // WS_EX_TRANSPARENT: with layered, clicks and eyes pass through it
  bool alphaZero = false;     // layered with a constant alpha of 0: drawn fully see-through
  bool topmost = false;       // WS_EX_TOPMOST
  WindowBounds bounds;        // what is drawn: the frame without its invisible margins where the system tells it
  bool ownedByGame = false;   // its chain of owners reaches the game's window
  bool gameDialogTitle = false;  // of the game's process, titled as one of its dialogs (GameDialogTitles.h)
};

// The game's side of the rule, and whose windows are Kelvadi's own.
struct CoverSubject {
  std::uintptr_t gameWindow = 0;
  std::uint32_t gameProcess = 0;
  bool gameTopmost = false;
  std::uintptr_t ownWindow = 0;  // Kelvadi's main window
  std::uint32_t ownProcess = 0;  // Kelvadi's process
};

// The cover of a place: its kind, and the window that gives it (the nearest
// window of that kind); none when nothing covers the place.
struct Cover {
  CoverKind kind = CoverKind::None;
  std::uintptr_t window = 0;
  friend constexpr bool operator==(Cover, Cover) = default;
};

// Whether the user can see the window at all: shown, not minimised, not
// cloaked, not a layered window that is click-through or wholly
// see-through (constant alpha 0), and not empty.
bool SeenByUser(const StackedWindow& w);

// Whether the window is one of the game's own, which never cover it: the
// game's window, a window it owns, or a dialog of the game's process titled
// as the game titles its dialogs (another program's window of that title
// covers like any other).
bool GamesOwnWindow(const StackedWindow& w, const CoverSubject& game);

// What one window makes of a place of the game (screen pixels, inclusive).
CoverKind CoverBy(const StackedWindow& w, const CoverSubject& game, const ScreenRegion& place);

// What the windows above the game (nearest first) make of the place: the
// strongest kind among them (Kelvadi's own, then always-on-top, then another
// program's), with the nearest window of that kind.
Cover CoverOf(const std::vector<StackedWindow>& above, const CoverSubject& game,
              const ScreenRegion& place);

// The stronger of two covers, as for two looks at the windows around one
// capture: covered when either look saw a cover.
Cover StrongerCover(Cover a, Cover b);

// Whether the game is raised for a cover, at most once for each new one:
// raisedFor is the window of the cover the game was last raised for (0 for
// none). A cover that raising can move (another program's window) that is
// not the one already raised for is raised for once; an always-on-top window
// and Kelvadi's own are waited out; once no cover is left, the next one is
// new.
bool RaiseForCover(const Cover& cover, std::uintptr_t& raisedFor);
