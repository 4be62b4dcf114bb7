#pragma once
// What a player who sees the simulated game's scene may play: the first
// legal play in hand-slot order, as the target code and the hand slot.
#include <utility>

#include "tools/gamesim/Scene.h"

namespace gamesim_test {

// {44-47 an open end, 38 or 40 the lone tile beside the board, -1 a lead; the
// slot 0-34}, or {-2, -1} when nothing fits.
inline std::pair<int, int> FirstLegalPlay(const gamesim::Scene& s) {
  auto pip = [](char c) { return c >= 'a' ? c - 'a' : c - '0'; };
  const std::string lone = s.side.substr(2, 2) != ".." ? s.side.substr(2, 2) : s.side.substr(4, 2);
  for (int slot = 0; slot < 36; slot += 2) {
    const char a = s.hand[static_cast<size_t>(slot)], b = s.hand[static_cast<size_t>(slot) + 1];
    if (a == '.') continue;
    if (lone != "..") {
      if (a == lone[0] || a == lone[1] || b == lone[0] || b == lone[1]) return {s.side[2] != '.' ? 38 : 40, slot};
      continue;
    }
    if (s.ends == "....") return {-1, slot};
    for (int k = 0; k < 4; ++k) {
      const char e = s.ends[static_cast<size_t>(k)];
      if (e != '.' && (a - '0' == pip(e) || b - '0' == pip(e))) return {44 + k, slot};
    }
  }
  return {-2, -1};
}

}  // namespace gamesim_test
