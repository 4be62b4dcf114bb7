// The engine as a player: its memory fed as the main dialog feeds it, and
// whole games without an illegal move.

#include <gtest/gtest.h>

#include "engine/PlayFlags.h"
#include "tests/support/ScreenBuilder.h"
#include "tools/game/EnginePlayer.h"
#include "tools/game/GreedyPlayer.h"
#include "tools/game/Match.h"
#include "tools/game/Players.h"

namespace game {
namespace {

TEST(EnginePlayerTest, ResetsOnANewHandOfSevenAndStrikesOutTheHand) {
  EnginePlayer engine;
  g_EngineState.MissingPips = "3";
  const ScreenString dealt =
      ScreenBuilder().Hand({"66", "54", "43", "32", "21", "10", "00"}).Ends("....").At(POS_CENTRE_EMPTY, "X");
  engine.Observe(dealt);
  EXPECT_EQ(Engine::CountTilesLeft(), 21);
  EXPECT_EQ(g_EngineState.MissingPips, "");

  // Eight tiles with the centre empty is no new hand: the drawn tile is struck out too.
  g_EngineState.MissingPips = "3";
  ScreenString drawn = dealt;
  drawn.replace(POS_HAND + 14, 2, "55");
  engine.Observe(drawn);
  EXPECT_EQ(Engine::CountTilesLeft(), 20);
  EXPECT_EQ(g_EngineState.MissingPips, "3");

  engine.Observe(dealt);
  EXPECT_EQ(Engine::CountTilesLeft(), 21) << "every reading of a new hand resets";
}

TEST(EnginePlayerTest, GameOverPanelArmsTheFirstLead) {
  EnginePlayer engine;
  g_EngineState.FirstLead = false;
  engine.Observe(ScreenBuilder().Hand({"41"}).Ends("6.3.").Flag(POS_GAME_OVER));
  EXPECT_TRUE(g_EngineState.FirstLead);
}

TEST(EnginePlayerTest, PlaysWithAutoPlaySet) {
  EnginePlayer engine;
  Hand hand;
  for (Tile t : {MakeTile(6, 6), MakeTile(5, 0), MakeTile(3, 1)}) hand.Add(t);
  Round round(hand, Hand{}, {}, 0);
  const Decision d{RenderView(round.GetBoard(), round.HandOf(0), true), 7, 0, round.GetBoard(),
                   round.HandOf(0), round.LegalPlays()};
  const MoveList answer = engine.Choose(d);
  EXPECT_TRUE(g_PlayFlags.AutoPlay);
  ASSERT_EQ(answer.size(), 1u) << "a lead onto the empty board";
  EXPECT_TRUE(answer[0] == 0 || answer[0] == 2 || answer[0] == 4) << answer[0];
}

TEST(EnginePlayerTest, WholeGamesWithoutAnIllegalMove) {
  for (const char* opponent : {"random", "greedy"}) {
    for (int seat = 0; seat < 2; ++seat) {
      auto engine = MakePlayer("engine", 3, seat);
      auto other = MakePlayer(opponent, 3, 1 - seat);
      const MatchResult r = seat == 0 ? PlayMatch(*engine, *other, 40, 3) : PlayMatch(*other, *engine, 40, 3);
      EXPECT_EQ(r.illegal[seat], 0) << opponent << "\n" << r.firstIllegal;
      EXPECT_GT(r.decisions[seat], 0);
    }
  }
}

}  // namespace
}  // namespace game
