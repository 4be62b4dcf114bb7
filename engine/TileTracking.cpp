// What the engine knows of the tiles it cannot see: the tiles left, the
// opponent's possible replies and the pips the opponent is taken to lack.
#include "engine/TileTracking.h"

#include "engine/Engine.h"
#include "engine/PlayFlags.h"

namespace {

EngineState& S() { return g_EngineState; }

void AppendOnce(std::string& pips, char c) {
  if (pips.find(c) == std::string::npos) pips.push_back(c);
}

// Crosses the tile off the list, once.
void CrossOff(TileArray& tiles, char c0, char c1) {
  for (std::string& entry : tiles)
    if (entry.size() == 2 && entry[0] == c0 && entry[1] == c1) {
      entry = NO_TILE;
      return;
    }
}

bool FitsAnyEnd(char c0, char c1, const EndsString& ends) {
  for (int k = 0; k < 4; ++k)
    if (Engine::TileFits(c0, c1, ends.at(k))) return true;
  return false;
}

}  // namespace

void ResetTilesLeft() {
  for (int i = 0; i < TILE_COUNT; ++i) S().TilesLeft[i] = std::string(TileSet[i]);
}

void RemoveFromTilesLeft(char c0, char c1) { CrossOff(S().TilesLeft, c0, c1); }

void ClearScoringHints() { S().ScoringHints.clear(); }

void Engine::ResetGameMemory() {
  S().MissingPips.clear();
  S().LastOpponentCount = 18;
}

int Engine::CountTilesLeft() {
  int n = 0;
  for (const std::string& entry : S().TilesLeft) n += IsLiveTile(entry);
  return n;
}

bool Engine::IsPipUnseen(char c) {
  for (const std::string& entry : S().UnseenTiles)
    if (entry.size() == 2 && (entry[0] == c || entry[1] == c)) return true;
  return false;
}

int Engine::CountPlayableExcept(int skipSlot, const ScreenString& state, const EndsString& ends) {
  int n = 0;
  for (int p = POS_HAND; p <= LAST_HAND_SLOT; p += 2) {
    const char c0 = state.at(p), c1 = state.at(p + 1);
    if (p != skipSlot && c0 != '.' && c1 != '.') n += FitsAnyEnd(c0, c1, ends);
  }
  return n;
}

int Engine::CountUnseenPlayable(const ScreenString&, const EndsString& ends) {
  int n = 0;
  for (const std::string& entry : S().UnseenTiles)
    n += IsLiveTile(entry) && FitsAnyEnd(entry[0], entry[1], ends);
  return n;
}

void Engine::MarkTileSeen(int pos, const ScreenString& state) {
  CrossOff(S().UnseenTiles, state.at(pos), state.at(pos + 1));
}

void Engine::RebuildUnseenTiles(const ScreenString& state) {
  S().UnseenTiles = S().TilesLeft;
  for (int p = POS_HAND; p <= LAST_HAND_SLOT; p += 2)
    if (state.at(p) != '.') MarkTileSeen(p, state);
}

void Engine::DropTilesWithMissingPips() {
  const std::string& missing = S().MissingPips;
  for (std::string& entry : S().UnseenTiles) {
    if (entry.size() != 2) continue;
    if (missing.find(entry[0]) != std::string::npos || missing.find(entry[1]) != std::string::npos)
      entry = NO_TILE;
  }
}

void Engine::AddMissingPip(char c) { AppendOnce(S().MissingPips, c); }

void Engine::AddPassedPip(char c) { AppendOnce(S().PassedPips, c); }

void Engine::MergePassedPips(const ScreenString&) {
  for (char c : S().PassedPips)
    if (c != '.') AddMissingPip(c);
}

void Engine::AddExhaustedPips() {
  for (char c = '0'; c <= '6'; ++c)
    if (!IsPipUnseen(c)) AddMissingPip(c);
}

void Engine::RememberLastMove(int32_t target, int32_t slot) {
  if (!g_PlayFlags.AutoPlay) return;
  S().LastMoveTarget = target;
  S().LastMoveSlot = slot;
}

int Engine::TrackTiles(const ScreenString& state) {
  const int n = CountTilesLeft();
  const int32_t opp = OpponentCount;
  if (n != S().LastTilesLeftCount) {
    const int32_t lastOpp = S().LastOpponentCount;
    if (opp >= lastOpp && opp > 0) {
      if (opp > lastOpp) ResetGameMemory();
      if (g_PlayFlags.AutoPlay) MergePassedPips(state);
    }
    S().LastTilesLeftCount = n;
  }
  if (opp > 0) S().LastOpponentCount = opp;
  RebuildUnseenTiles(state);
  if (n != opp) DropTilesWithMissingPips();
  AddExhaustedPips();
  return n;
}
