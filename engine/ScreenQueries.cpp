#include "engine/Engine.h"

#include <algorithm>
#include <stdexcept>

bool Engine::HasBoardTiles(const ScreenString& state) {
  for (int p = POS_SIDE_TILE_UPPER; p <= POS_SIDE_TILE_LOWER + 1; ++p)
    if (state.at(p) != '.') return true;
  return false;
}

bool Engine::AreEndsEmpty(const ScreenString& state) {
  for (int p = POS_END_LEFT; p <= POS_END_BOTTOM; ++p)
    if (state.at(p) != '.') return false;
  return true;
}

int Engine::FindHighestDouble(const ScreenString& state) {
  int best = -1;
  int bestValue = -1;
  for (int p = POS_HAND; p <= LAST_HAND_SLOT; p += 2) {
    const char c = state.at(p);
    if (c == '.' || c != state.at(p + 1)) continue;
    if (EndValue(c) > bestValue) {
      best = p;
      bestValue = EndValue(c);
    }
  }
  return best;
}

int Engine::FindHeaviestTile(const ScreenString& state) {
  int best = -1;
  int bestValue = -1;
  for (int p = POS_HAND; p <= LAST_HAND_SLOT; p += 2) {
    if (state.at(p) == '.') continue;
    const int value = EndValue(state.at(p)) + EndValue(state.at(p + 1));
    if (value > bestValue) {
      best = p;
      bestValue = value;
    }
  }
  return best;
}

bool Engine::TileFitsEnd(int tilePos, int endPos, const ScreenString& state) {
  return TileFits(state.at(tilePos), state.at(tilePos + 1), state.at(endPos));
}

bool Engine::IsEndCounted(int endPos, const ScreenString& state) {
  if (endPos < POS_END_LEFT || endPos > POS_END_BOTTOM) return false;
  return state.at(POS_END_COUNTED + (endPos - POS_END_LEFT)) == 'Y';
}

int Engine::FindTileInHand(char c0, char c1, const ScreenString& state) {
  for (int p = POS_HAND; p <= LAST_HAND_SLOT; p += 2)
    if (state.at(p) == c0 && state.at(p + 1) == c1) return p;
  return -1;
}

ScreenString Engine::CopyHandSlots(const ScreenString& state) {
  if (state.size() < static_cast<size_t>(SCREENSTRING_LENGTH))
    throw std::out_of_range("CopyHandSlots: ScreenString too short");
  ScreenString copy = state;
  std::copy_n(state.begin() + POS_EXACT_HAND, 2 * HAND_SLOT_COUNT, copy.begin() + POS_HAND);
  return copy;
}
