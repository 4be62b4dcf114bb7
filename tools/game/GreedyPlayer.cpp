#include "tools/game/GreedyPlayer.h"

namespace game {

int PointsOfPlay(const Board& board, Tile tile, Play play) {
  Board after = board;
  if (play.end == kLead)
    after.Lead(tile);
  else
    after.Play(tile, play.end);
  return FivesPoints(after.Count());
}

MoveList GreedyPlayer::Choose(const Decision& decision) {
  const Play* best = nullptr;
  int bestPoints = -1, bestPips = -1;
  for (const Play& play : decision.legal) {
    const Tile tile = *decision.hand.At(play.place);
    const int points = PointsOfPlay(decision.board, tile, play);
    if (points > bestPoints || (points == bestPoints && tile.Pips() > bestPips)) {
      best = &play;
      bestPoints = points;
      bestPips = tile.Pips();
    }
  }
  return ToMoveList(*best);
}

}  // namespace game
