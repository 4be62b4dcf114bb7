#pragma once
// The process-wide state of screen reading (Windows), in one place so that
// tests can reset it.
#include <windows.h>

#include "platform/GdiObjects.h"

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
};

extern ScreenReadingState ScreenState;

// Releases the cycle's capture and clears the tolerance.
void ResetScreenState();
