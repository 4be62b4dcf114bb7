// Whole games and matches: the end at the target, leaders, illegal answers
// and a summary reproduced from its seed.

#include <gtest/gtest.h>

#include "tools/game/GreedyPlayer.h"
#include "tools/game/Match.h"
#include "tools/game/Players.h"

namespace game {
namespace {

// Answers nothing at all; remembers who was asked to lead each hand.
class SilentPlayer : public Player {
 public:
  std::string Name() const override { return "silent"; }
  void Observe(const ScreenString& view) override { leads += view[POS_MY_TURN] == 'X'; }
  MoveList Choose(const Decision&) override { return {}; }
  int leads = 0;
};

TEST(GameTest, EndsAsSoonAsAPlayerReachesTheTarget) {
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    GreedyPlayer a, b;
    Rng deals(seed);
    const GameRecord g = PlayGame({&a, &b}, 0, deals, 60);
    ASSERT_GE(g.winner, 0);
    EXPECT_GE(g.score[g.winner], 60);
    EXPECT_LT(g.score[1 - g.winner], 60);
    EXPECT_LT(g.score[g.winner], 60 + 30 + 170) << "no points after the target is reached";
  }
}

TEST(GameTest, FirstLeaderLeadsTheFirstHand) {
  SilentPlayer a, b;
  Rng deals(3);
  PlayGame({&a, &b}, 1, deals, 1);  // the first points end it
  EXPECT_EQ(a.leads, 0);
  EXPECT_EQ(b.leads, 1);
}

TEST(GameTest, IllegalAnswersAreCountedAndReplacedByTheFirstLegalPlay) {
  SilentPlayer silent;
  GreedyPlayer greedy;
  Rng deals(5);
  const GameRecord g = PlayGame({&silent, &greedy}, 0, deals);
  EXPECT_GE(g.winner, 0) << "the game still ends";
  EXPECT_EQ(g.illegal[0], g.decisions[0]);
  EXPECT_GT(g.illegal[0], 0);
  EXPECT_EQ(g.illegal[1], 0);
  EXPECT_NE(g.firstIllegal.find("answer {}"), std::string::npos) << g.firstIllegal;
  EXPECT_NE(g.firstIllegal.find("view "), std::string::npos);
}

std::string Summary(const std::string& first, const std::string& second, int games, uint64_t seed) {
  auto a = MakePlayer(first, seed, 0);
  auto b = MakePlayer(second, seed, 1);
  return FormatMatch(PlayMatch(*a, *b, games, seed));
}

TEST(MatchTest, TheSameSeedGivesTheSameSummary) {
  const std::string once = Summary("random", "greedy", 40, 11);
  EXPECT_EQ(once, Summary("random", "greedy", 40, 11));
  EXPECT_NE(once, Summary("random", "greedy", 40, 12));
}

TEST(MatchTest, CountsEveryGameAndAlternatesTheFirstLeader) {
  GreedyPlayer a, b;
  const MatchResult r = PlayMatch(a, b, 200, 9);
  EXPECT_EQ(r.wins[0] + r.wins[1], 200);
  EXPECT_GE(r.hands, 200);
  EXPECT_EQ(r.illegal[0] + r.illegal[1], 0);
  // Identical players differ only by who leads first, which alternates.
  EXPECT_GT(r.wins[0], 60);
  EXPECT_GT(r.wins[1], 60);
}

TEST(MatchTest, WinRateIntervalIsWilsons) {
  const Interval half = WinRateInterval(50, 100);
  EXPECT_NEAR(half.low, 0.4038, 1e-4);
  EXPECT_NEAR(half.high, 0.5962, 1e-4);
  const Interval none = WinRateInterval(0, 10);
  EXPECT_DOUBLE_EQ(none.low, 0);
  EXPECT_NEAR(none.high, 0.2775, 1e-4);
}

TEST(MatchTest, UnknownPlayerNamesAreRefused) {
  EXPECT_EQ(MakePlayer("engine2", 1, 0), nullptr);
  EXPECT_EQ(MakePlayer("", 1, 0), nullptr);
}

}  // namespace
}  // namespace game
