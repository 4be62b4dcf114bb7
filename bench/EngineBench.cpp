// GetBestMove on three realistic positions. Each iteration starts from the
// same engine memory (its copy is part of the measured time).
#include <benchmark/benchmark.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "engine/EngineState.h"
#include "engine/PlayFlags.h"
#include "engine/TileTracking.h"

namespace {

struct Position {
  ScreenString state;
  int opp, board;
  EngineState memory;
};

Position MakePosition(std::initializer_list<std::string_view> hand, std::string_view ends,
                      std::string_view counted, std::initializer_list<std::string_view> played,
                      int opp, int board) {
  ResetEngineState();
  ResetPlayFlags();
  ResetTilesLeft();
  g_EngineState.FirstLead = false;
  ScreenString s(SCREENSTRING_LENGTH, '.');
  int slot = 0;
  for (std::string_view t : hand) {
    RemoveFromTilesLeft(t[0], t[1]);
    s.replace(POS_HAND + slot, 2, t);
    s.replace(POS_EXACT_HAND + slot, 2, t);
    slot += 2;
  }
  for (std::string_view t : played) RemoveFromTilesLeft(t[0], t[1]);
  s[POS_COUNT_ROW] = 'D';
  s[POS_ENDS_VIEW] = 'D';
  s.replace(POS_ENDS, 4, ends);
  s.replace(POS_END_COUNTED, 4, counted);
  s[POS_MY_TURN] = 'X';
  return {s, opp, board, g_EngineState};
}

void Run(benchmark::State& bench, const Position& p) {
  Engine engine;
  for (auto _ : bench) {
    g_EngineState = p.memory;
    benchmark::DoNotOptimize(engine.GetBestMove(p.state, p.opp, p.board));
  }
}

// A new hand on an empty board, with no table tile and no double to lead:
// every search of the driver runs.
void BM_Opening(benchmark::State& bench) {
  static const Position p =
      MakePosition({"61", "43", "00", "62", "30", "21", "10"}, "....", "....", {}, 7, 0);
  Run(bench, p);
}

// Mid-game: 5-5 lies across the right end with its arms still closed.
void BM_MidGameSpinner(benchmark::State& bench) {
  static const Position p = MakePosition({"53", "41", "22", "60", "64"}, "3.f.", "Y.Y.",
                                         {"55", "33", "52", "20"}, 5, 13);
  Run(bench, p);
}

// Late game: two tiles in hand, all four ends open.
void BM_LateGameTwoTiles(benchmark::State& bench) {
  static const Position p = MakePosition({"36", "11"}, "2635", "YWYW",
                                         {"66", "65", "55", "54", "44", "43", "33", "32", "22",
                                          "21", "20", "63", "62", "53", "52", "42"},
                                         3, 11);
  Run(bench, p);
}

BENCHMARK(BM_Opening);
BENCHMARK(BM_MidGameSpinner);
BENCHMARK(BM_LateGameTwoTiles);

}  // namespace
