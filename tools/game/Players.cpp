#include "tools/game/Players.h"

#include "tools/game/EnginePlayer.h"
#include "tools/game/GreedyPlayer.h"
#include "tools/game/RandomPlayer.h"

namespace game {

std::unique_ptr<Player> MakePlayer(const std::string& name, uint64_t matchSeed, int seat) {
  if (name == "random") return std::make_unique<RandomPlayer>(Rng::Mix(matchSeed, 1000 + static_cast<uint64_t>(seat)));
  if (name == "greedy") return std::make_unique<GreedyPlayer>();
  if (name == "engine") return std::make_unique<EnginePlayer>();
  return nullptr;
}

}  // namespace game
