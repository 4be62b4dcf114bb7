#pragma once
// Hold-to-stop: auto-play stops when the user holds the primary button with
// the cursor still for 3 s. Sampled on play ticks only. Portable.
#include <cstdint>

#include "app/AppState.h"

inline constexpr float kHoldMoveLimit = 15.0f;      // pixels; exactly 15 counts as still
inline constexpr uint32_t kHoldToStopMs = 3000;

// One play tick's look: held is the primary button held while auto-play
// runs; movedBy the cursor's distance from HoldLastCursor. True when the
// button has been held still long enough (the caller stops auto-play unless
// the cursor is over the AutoPlay button).
bool HeldStillLongEnough(AppState& st, bool held, CursorPoint cursor, float movedBy, uint32_t now);
