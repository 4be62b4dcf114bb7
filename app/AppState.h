#pragma once
// The process-wide state of the main dialog's play loop, statistics and tile
// marks, in one place so that tests can reset it. Portable.
#include <array>
#include <cstdint>

#include "engine/TileCodes.h"
#include "screen/CoverRule.h"
#include "screen/InputRefusal.h"
#include "screen/ScreenString.h"

// A cursor position in screen pixels.
struct CursorPoint {
  int x = 0, y = 0;
};

struct AppState {
  // Statistics: never saved, never reset while the program runs.
  int32_t GameCount = 0;
  int32_t WinCount = 0;
  int32_t TokenCount = 0;
  // The next end-of-game panel may be counted.
  bool GameEndArmed = true;

  // Hold-to-stop: where the cursor last moved more than 15 pixels, and since
  // when the primary button has been held still. The first play tick of the
  // process starts the count.
  CursorPoint HoldLastCursor{};
  uint32_t HoldSinceTick = 0;
  bool HoldSinceTickSet = false;

  // The wait before the game window is brought back to the foreground.
  bool ActivateWaitIdle = true;
  uint32_t ActivateWaitStart = 0;

  // The window of the cover the game was last raised for (RaiseForCover);
  // 0 once a reading was not covered.
  uintptr_t CoverRaisedFor = 0;

  // A play kept back by the input guard (PlayRefusal.h): since when every
  // play step's move has been, and why the last one was; None while plays
  // are not kept back.
  InputRefusal Refusal = InputRefusal::None;
  uint32_t RefusedSinceTick = 0;

  // The watch step's last reading that was not covered, and the cover of
  // its last capture: its status text comes from them even in a tick in
  // which it does not read.
  ScreenString MonitorScreen;
  CoverKind MonitorCover = CoverKind::None;

  // The user's marks on the board display's tile cells, in set order.
  std::array<bool, TILE_COUNT> TileMarks{};
};

extern AppState g_AppState;

// Puts the state back to its program-start values (for tests).
void ResetAppState();

// Clears every tile mark.
void ResetTileMarks();
