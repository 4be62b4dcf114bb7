#include "tools/game/Tile.h"

namespace game {

std::array<Tile, kSetSize> FullSet() {
  std::array<Tile, kSetSize> set{};
  int i = 0;
  for (int hi = kHighestPip; hi >= 0; --hi)
    for (int lo = hi; lo >= 0; --lo) set[i++] = Tile{hi, lo};
  return set;
}

}  // namespace game
