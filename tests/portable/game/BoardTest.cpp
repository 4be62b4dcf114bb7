// Board scoring: spinner, arms, later doubles and the lone double.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/game/Board.h"
#include "tools/game/View.h"

namespace game {
namespace {

// Plays "64" as a lead, then "44R" (tile, end letter L, T, R or B) onto the board.
Board Build(const std::vector<std::string>& plays) {
  Board board;
  for (const std::string& p : plays) {
    const Tile tile = MakeTile(p[0] - '0', p[1] - '0');
    if (p.size() == 2) {
      board.Lead(tile);
      continue;
    }
    const int end = std::string("LTRB").find(p[2]);
    EXPECT_TRUE(board.Fits(tile, end)) << p;
    board.Play(tile, end);
  }
  return board;
}

// Ends 44-47 and their flags 57-60 as the player's view shows them.
std::string Ends(const Board& board) {
  const ScreenString v = RenderView(board, Hand{}, true);
  return v.substr(POS_ENDS, 4) + v.substr(POS_END_COUNTED, 4);
}

struct Case {
  const char* name;
  std::vector<std::string> plays;
  const char* ends;
  int count;
};

TEST(BoardTest, CountsTheCountedEnds) {
  const Case cases[] = {
      {"single lead", {"64"}, "6.4.Y.Y.", 10},
      {"lone double counts once, at the left", {"55"}, "f.f.Y.W.", 10},
      {"lone spinner played on its uncounted side", {"55", "53R"}, "f.3.Y.Y.", 13},
      {"spinner at a long end counts both halves", {"64", "44R"}, "6.e.Y.Y.", 14},
      {"play on the spinner opens the arms uncounted", {"64", "44R", "41R"}, "6414YWYW", 7},
      {"a played arm counts", {"64", "44R", "41R", "43T"}, "6314YYYW", 10},
      {"both arms played", {"64", "44R", "41R", "43T", "42B"}, "6312YYYY", 12},
      {"later double counts both halves", {"64", "44R", "66L"}, "g.e.Y.Y.", 20},
      {"later double on a played arm", {"64", "44R", "41R", "43T", "33T"}, "6d14YYYW", 13},
      {"lone spinner keeps its other side", {"55", "50L"}, "0.f.Y.Y.", 10},
      {"lone spinner opens once both sides are played", {"55", "50L", "53R"}, "0535YWYW", 3},
      {"a later double never opens arms", {"64", "44R", "66L", "63L"}, "3.e.Y.Y.", 11},
      {"spinner end played with its other long end a double", {"64", "44R", "66L", "43R"}, "g434YWYW", 15},
  };
  for (const Case& c : cases) {
    const Board board = Build(c.plays);
    EXPECT_EQ(Ends(board), c.ends) << c.name;
    EXPECT_EQ(board.Count(), c.count) << c.name;
  }
}

TEST(BoardTest, FitsOnlyOpenEndsWithTheTilesPip) {
  const Board closed = Build({"64", "44R"});
  EXPECT_FALSE(closed.Fits(MakeTile(4, 1), kTop)) << "arms are closed until the spinner is played on";
  EXPECT_TRUE(closed.Fits(MakeTile(4, 1), kRight));
  EXPECT_FALSE(closed.Fits(MakeTile(4, 1), kLeft));
  EXPECT_TRUE(closed.Fits(MakeTile(1, 6), kLeft)) << "either half may join";
  const Board open = Build({"64", "44R", "41R"});
  EXPECT_TRUE(open.Fits(MakeTile(4, 0), kTop));
  EXPECT_TRUE(open.Fits(MakeTile(4, 0), kBottom));
  EXPECT_FALSE(open.Fits(MakeTile(4, 0), 7));
  EXPECT_FALSE(Board{}.Fits(MakeTile(4, 0), kLeft)) << "an empty board takes only a lead";
}

TEST(BoardTest, FivesPointsScoresPositiveMultiplesOfFive) {
  EXPECT_EQ(FivesPoints(0), 0);
  EXPECT_EQ(FivesPoints(5), 5);
  EXPECT_EQ(FivesPoints(14), 0);
  EXPECT_EQ(FivesPoints(30), 30);
}

}  // namespace
}  // namespace game
