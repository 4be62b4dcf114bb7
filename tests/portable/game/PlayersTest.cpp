// The random and greedy players answer only legal plays, as they should choose them.

#include <gtest/gtest.h>

#include <set>

#include "tools/game/GreedyPlayer.h"
#include "tools/game/RandomPlayer.h"

namespace game {
namespace {

// The decision of player 1 after player 0 led the tile.
struct AfterLead {
  AfterLead(Tile lead, std::initializer_list<Tile> tiles) : round(Leader(lead), Responder(tiles), {}, 0) {
    round.Apply({0, kLead});
  }
  static Hand Leader(Tile lead) {
    Hand h;
    h.Add(lead);
    h.Add(MakeTile(0, 0));
    return h;
  }
  static Hand Responder(std::initializer_list<Tile> tiles) {
    Hand h;
    for (Tile t : tiles) h.Add(t);
    return h;
  }
  Decision Make() const {
    return Decision{RenderView(round.GetBoard(), round.HandOf(1), true), 2, round.GetBoard().Count(),
                    round.GetBoard(), round.HandOf(1), round.LegalPlays()};
  }
  Round round;
};

TEST(GreedyPlayerTest, TakesTheHighestScoreThenTheHeaviestTile) {
  // Lead 6-3 (9). 6-1 on the left: 4; 3-1 on the right: 7; 3-0 on the right: 6;
  // 6-6 on the left counts 15 and wins over heavier non-scoring tiles.
  AfterLead scoring(MakeTile(6, 3), {MakeTile(6, 1), MakeTile(3, 1), MakeTile(6, 6), MakeTile(3, 0)});
  EXPECT_EQ(GreedyPlayer().Choose(scoring.Make()), (MoveList{44, 4}));

  // Lead 5-4 (9): nothing scores, so the heaviest tile; the first of equal weights.
  AfterLead heavy(MakeTile(5, 4), {MakeTile(4, 1), MakeTile(5, 3), MakeTile(4, 4), MakeTile(5, 2)});
  EXPECT_EQ(GreedyPlayer().Choose(heavy.Make()), (MoveList{44, 2})) << "5-3 before 4-4";
}

TEST(GreedyPlayerTest, LeadsForTheHighestCount) {
  Round round([] {
    Hand h;
    for (Tile t : {MakeTile(6, 6), MakeTile(5, 5), MakeTile(6, 4), MakeTile(3, 2)}) h.Add(t);
    return h;
  }(), Hand{}, {}, 0);
  const Decision d{RenderView(round.GetBoard(), round.HandOf(0), true), 7, 0, round.GetBoard(),
                   round.HandOf(0), round.LegalPlays()};
  EXPECT_EQ(GreedyPlayer().Choose(d), (MoveList{2})) << "5-5 and 6-4 both score 10 and weigh 10: the first";
}

TEST(RandomPlayerTest, ChoosesEveryLegalPlayAndOnlyThose) {
  AfterLead after(MakeTile(6, 6), {MakeTile(6, 1), MakeTile(2, 2), MakeTile(6, 3)});
  const Decision d = after.Make();
  std::set<MoveList> legal;
  for (const Play& p : d.legal) legal.insert(ToMoveList(p));
  std::set<MoveList> seen;
  RandomPlayer player(42);
  for (int i = 0; i < 200; ++i) {
    const MoveList answer = player.Choose(d);
    EXPECT_TRUE(legal.count(answer)) << answer[0];
    seen.insert(answer);
  }
  EXPECT_EQ(seen, legal);
}

}  // namespace
}  // namespace game
