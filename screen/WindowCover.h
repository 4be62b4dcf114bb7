#pragma once
// The facts of the windows above the game, from the system (Windows), for
// the cover rule of CoverRule.h.
#include <windows.h>

#include <vector>

#include "screen/CoverRule.h"

// What the system tells of one window. Its bounds are the extended frame
// bounds where the system gives them (without the invisible resize margins),
// else its window rectangle; a window the system does not cloak (or cannot
// tell, as under Wine) counts as not cloaked. Its owner and title are left
// to WindowsAbove.
StackedWindow FactsOfWindow(HWND window);
// The facts of every top-level window above this one in the Z order,
// nearest first, with whether this window owns it and, for a window of
// this one's process, whether its title is one of the game's dialogs'.
std::vector<StackedWindow> WindowsAbove(HWND window);
// The game window's side of the rule; Kelvadi's own windows are its main
// window (ScreenState.MainWindow) and every window of its process.
CoverSubject CoverSubjectOf(HWND game);
// The cover of a place of the game (screen pixels, inclusive) now.
Cover CoverAt(HWND game, const ScreenRegion& place);
