#include "app/Statistics.h"

#include <cstdint>

#include "app/AppState.h"
#include "app/ScreenChars.h"
#include "engine/Engine.h"
#include "engine/TileTracking.h"

namespace {
constexpr int kNewHandTiles = 7;
}

bool CountGameEnd(const ScreenString& s, GameFacts& facts) {
  AppState& st = g_AppState;
  if (ScreenChar(s, POS_GAME_OVER) != 'X') {
    if (!st.GameEndArmed && facts.IsForeground()) st.GameEndArmed = true;
    return false;
  }
  if (!st.GameEndArmed) return false;
  st.GameEndArmed = false;
  if (!facts.InLeftThird()) ++st.GameCount;
  if (facts.HasWinMarker()) ++st.WinCount;
  const int tokens = facts.ReadTokens();
  // A misread huge number must not overflow the counter.
  if (tokens > 0) st.TokenCount = tokens > INT32_MAX - st.TokenCount ? INT32_MAX : st.TokenCount + tokens;
  return true;
}

bool IsNewHand(const ScreenString& s) {
  return ScreenChar(s, POS_CENTRE_EMPTY) == 'X' && CountHandPlacesWithFirstChar(s) == kNewHandTiles;
}

void TrackSeenTiles(const ScreenString& s) {
  if (IsNewHand(s)) {
    ResetTilesLeft();
    Engine::ResetGameMemory();
    ClearScoringHints();
    ResetTileMarks();
  }
  for (int p = POS_SIDE_TILE_BOTTOM; p <= POS_SIDE_TILE_LOWER; p += 2) {
    RemoveFromTilesLeft(ScreenChar(s, p), ScreenChar(s, p + 1));
  }
  for (int i = 0; i < HAND_SLOT_COUNT; ++i) {
    const int p = POS_HAND + 2 * i;
    if (ScreenChar(s, p) != '.') RemoveFromTilesLeft(ScreenChar(s, p), ScreenChar(s, p + 1));
  }
}
