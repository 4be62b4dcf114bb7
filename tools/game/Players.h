#pragma once
// The players kelvadi-match knows by name.

#include <cstdint>
#include <memory>
#include <string>

#include "tools/game/Player.h"

namespace game {

// "random", "greedy" or "engine" for seat 0 or 1 of a match; nullptr for any
// other name. A random player draws from its own stream of the match seed.
// The engine's memory is process-wide: never make two engine players at once.
std::unique_ptr<Player> MakePlayer(const std::string& name, uint64_t matchSeed, int seat);

}  // namespace game
