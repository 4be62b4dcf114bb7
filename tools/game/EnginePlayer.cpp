#include "tools/game/EnginePlayer.h"

#include "engine/PlayFlags.h"
#include "engine/TileTracking.h"

namespace game {
namespace {

void ResetMemory() {
  ResetTilesLeft();
  Engine::ResetGameMemory();
  ClearScoringHints();
}

int HandTiles(const ScreenString& view) {
  int n = 0;
  for (int place = 0; place < kHandPlaces; ++place) n += view[POS_HAND + 2 * place] != '.';
  return n;
}

}  // namespace

EnginePlayer::EnginePlayer() {
  ResetEngineState();
  ResetPlayFlags();
  ResetMemory();
}

void EnginePlayer::Observe(const ScreenString& view) {
  if (view[POS_CENTRE_EMPTY] == 'X' && HandTiles(view) == kDealSize) ResetMemory();
  for (int place = 0; place < kHandPlaces; ++place) {
    const int pos = POS_HAND + 2 * place;
    if (view[pos] != '.') RemoveFromTilesLeft(view[pos], view[pos + 1]);
  }
  // The main dialog asks the engine on every reading; off the turn only the
  // end-of-game panel changes its memory (the next game's first lead).
  if (view[POS_GAME_OVER] == 'X') engine_.GetBestMove(view, 0, 0);
}

MoveList EnginePlayer::Choose(const Decision& decision) {
  Observe(decision.view);
  g_PlayFlags.AutoPlay = true;
  return engine_.GetBestMove(decision.view, decision.opponentTiles, decision.boardCount);
}

}  // namespace game
