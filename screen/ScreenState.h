#pragma once
// The process-wide state of screen reading (Windows), in one place so that
// tests can reset it.
#include <windows.h>

#include <string>

#include "platform/GdiObjects.h"
#include "screen/ImageTypes.h"

struct ScreenReadingState {
  ScreenReadingState() {
    RegionPen.CreatePen(PS_SOLID, 1, RGB(0, 255, 0));
    MatchPen.CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
  }
  // The one capture of the current cycle; CaptureWindow replaces it and every
  // region of the game window is cropped from it.
  CBitmap CachedWindowBitmap;
  // The per-channel tolerance of template searches: 0, except while the
  // anchor search and the in-game banner test run (35), which set it back.
  int MatchTolerance = 0;
  // Debug frames: green around a searched region, red around a match.
  CPen RegionPen;
  CPen MatchPen;

  // The game finder's memory between cycles.
  HWND CachedGameWindow = nullptr;   // confirmed by the anchor test
  POINT LastMatchPoint{};            // centre of the match that gave the anchor
  int SearchRegion = 0;              // 1-7 once a search ran
  HWND PreviousGameWindow = nullptr;
  DWORD WindowChangeTick = 0;
  bool WindowChangeTickSet = false;  // the first call sets the tick
  RECT PreviousWindowRect{};
  RECT GameWindowRect{};
  bool GameFound = false;
  bool ZoomResetPending = false;
  bool GameInLeftThird = false;
  HWND MainWindow = nullptr;         // the program's own dialog: never the game
  HWND GameFoundWindow = nullptr;    // the last window the game was found in

  // Where the end-of-game panel shows the tokens won; moved by the panel test.
  ScreenRegion ScoreRect{319, 257, 352, 269};

  // The reading being built, and the one before the last call made with the
  // primary button up (its hand stands in while the button is held).
  std::string BuiltScreen;
  std::string SavedScreen;
};

extern ScreenReadingState ScreenState;

// Releases the cycle's capture and puts every other field back to its start.
void ResetScreenState();
