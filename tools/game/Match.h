#pragma once
// A match: N games between two players, the first leader alternating, every
// deal drawn from the seed so that a seed reproduces the match exactly.

#include <array>
#include <cstdint>
#include <string>

#include "tools/game/Game.h"

namespace game {

struct MatchResult {
  std::array<std::string, 2> names;
  uint64_t seed = 0;
  int games = 0;
  std::array<int, 2> wins{};
  long long hands = 0;
  std::array<long long, 2> decisions{};
  std::array<long long, 2> illegal{};
  double marginSum = 0;    // first player's score minus the second's, over games
  double marginSquares = 0;
  std::string firstIllegal;
};

// Game g is led first by player g % 2 and dealt from its own stream of the seed.
MatchResult PlayMatch(Player& first, Player& second, int games, uint64_t seed);

struct Interval {
  double low, high;
};
// The 95% Wilson score interval of a proportion.
Interval WinRateInterval(int wins, int games);

// The summary as kelvadi-match prints it: the same seed gives the same text.
std::string FormatMatch(const MatchResult& result);

}  // namespace game
