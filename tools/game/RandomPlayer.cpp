#include "tools/game/RandomPlayer.h"

namespace game {

MoveList RandomPlayer::Choose(const Decision& decision) {
  const auto n = static_cast<uint32_t>(decision.legal.size());
  return ToMoveList(decision.legal[rng_.Below(n)]);
}

}  // namespace game
