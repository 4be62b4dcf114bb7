#include "tools/game/Match.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace game {

MatchResult PlayMatch(Player& first, Player& second, int games, uint64_t seed) {
  MatchResult r;
  r.names = {first.Name(), second.Name()};
  r.seed = seed;
  for (int g = 0; g < games; ++g) {
    Rng deals(Rng::Mix(seed, static_cast<uint64_t>(g)));
    const GameRecord game = PlayGame({&first, &second}, g % 2, deals);
    ++r.games;
    ++r.wins[game.winner];
    r.hands += game.hands;
    for (int p = 0; p < 2; ++p) {
      r.decisions[p] += game.decisions[p];
      r.illegal[p] += game.illegal[p];
    }
    if (r.firstIllegal.empty() && !game.firstIllegal.empty())
      r.firstIllegal = "game " + std::to_string(g) + ": " + game.firstIllegal;
    const double margin = game.score[0] - game.score[1];
    r.marginSum += margin;
    r.marginSquares += margin * margin;
  }
  return r;
}

Interval WinRateInterval(int wins, int games) {
  if (games <= 0) return {0, 1};
  const double z = 1.959963984540054, n = games, p = wins / n;
  const double centre = (p + z * z / (2 * n)) / (1 + z * z / n);
  const double half = z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n);
  return {centre - half, centre + half};
}

std::string FormatMatch(const MatchResult& r) {
  std::string out;
  char line[256];
  auto add = [&](int n) { out.append(line, static_cast<size_t>(n)); };
  add(std::snprintf(line, sizeof line, "%s vs %s, %d games, seed %llu\n", r.names[0].c_str(),
                    r.names[1].c_str(), r.games, static_cast<unsigned long long>(r.seed)));
  for (int p = 0; p < 2; ++p) {
    const Interval ci = WinRateInterval(r.wins[p], r.games);
    const double rate = r.games ? 100.0 * r.wins[p] / r.games : 0;
    add(std::snprintf(line, sizeof line,
                      "%-8s wins %d, win rate %.2f%% (95%% CI %.2f%%-%.2f%%), decisions %lld, illegal moves %lld\n",
                      r.names[p].c_str(), r.wins[p], rate, 100 * ci.low, 100 * ci.high, r.decisions[p],
                      r.illegal[p]));
  }
  const double n = r.games ? r.games : 1;
  const double mean = r.marginSum / n;
  const double sd = r.games > 1 ? std::sqrt(std::max(0.0, (r.marginSquares - n * mean * mean) / (n - 1))) : 0;
  add(std::snprintf(line, sizeof line, "mean point margin per game (%s - %s): %+.2f (95%% CI %+.2f to %+.2f)\n",
                    r.names[0].c_str(), r.names[1].c_str(), mean, mean - 1.96 * sd / std::sqrt(n),
                    mean + 1.96 * sd / std::sqrt(n)));
  add(std::snprintf(line, sizeof line, "hands %lld (%.2f per game)\n", r.hands, r.hands / n));
  if (!r.firstIllegal.empty()) out += "first illegal move: " + r.firstIllegal + "\n";
  return out;
}

}  // namespace game
