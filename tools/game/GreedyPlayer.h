#pragma once
// Plays for the highest immediate score, then the heaviest tile, then the
// first such play in hand-place and end order.

#include "tools/game/Player.h"

namespace game {

class GreedyPlayer : public Player {
 public:
  std::string Name() const override { return "greedy"; }
  MoveList Choose(const Decision& decision) override;
};

// The points a legal play scores on that board.
int PointsOfPlay(const Board& board, Tile tile, Play play);

}  // namespace game
