// kelvadi-match: plays N games of Super Dominoes between two players and
// prints the match summary and the speed.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tools/game/Match.h"
#include "tools/game/Players.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: kelvadi-match [--games N] [--seed S] FIRST SECOND\n"
               "players: random, greedy, engine (at most one engine)\n");
  return 2;
}

bool ParseNumber(const char* text, unsigned long long max, unsigned long long& value) {
  char* end = nullptr;
  if (*text < '0' || *text > '9') return false;
  value = std::strtoull(text, &end, 10);
  return *end == '\0' && value <= max;
}

}  // namespace

int main(int argc, char** argv) {
  unsigned long long games = 1000, seed = 1;
  std::string names[2];
  int named = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--games" && i + 1 < argc) {
      if (!ParseNumber(argv[++i], 100000000, games) || games == 0) return Usage();
    } else if (arg == "--seed" && i + 1 < argc) {
      if (!ParseNumber(argv[++i], UINT64_MAX, seed)) return Usage();
    } else if (named < 2 && !arg.starts_with("-")) {
      names[named++] = arg;
    } else {
      return Usage();
    }
  }
  if (named != 2 || (names[0] == "engine" && names[1] == "engine")) return Usage();
  auto first = game::MakePlayer(names[0], seed, 0);
  auto second = game::MakePlayer(names[1], seed, 1);
  if (!first || !second) return Usage();

  const auto start = std::chrono::steady_clock::now();
  const game::MatchResult result = game::PlayMatch(*first, *second, static_cast<int>(games), seed);
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  std::fputs(game::FormatMatch(result).c_str(), stdout);
  std::printf("games per second %.0f (%.2f s)\n", result.games / elapsed.count(), elapsed.count());
  return 0;
}
