#pragma once
// Plays any legal play, each with the same chance.

#include "tools/game/Player.h"
#include "tools/game/Rng.h"

namespace game {

class RandomPlayer : public Player {
 public:
  explicit RandomPlayer(uint64_t seed) : rng_(seed) {}
  std::string Name() const override { return "random"; }
  MoveList Choose(const Decision& decision) override;

 private:
  Rng rng_;
};

}  // namespace game
