#pragma once
// One game: hands until a player reaches the target score.

#include <array>
#include <string>

#include "tools/game/Player.h"
#include "tools/game/Rng.h"

namespace game {

inline constexpr int kGameTarget = 150;

struct GameRecord {
  std::array<int, 2> score{};
  int winner = -1;
  int hands = 0;
  std::array<int, 2> decisions{};
  std::array<int, 2> illegal{};
  std::string firstIllegal;  // the view, numbers and answer of the first illegal answer
};

// The first hand is led by firstLeader, each later hand by the winner of the
// one before (by the same leader after a block with equal pip totals). The game
// ends as soon as a player reaches the target, mid-hand included.
GameRecord PlayGame(const std::array<Player*, 2>& players, int firstLeader, Rng& deals,
                    int target = kGameTarget);

}  // namespace game
