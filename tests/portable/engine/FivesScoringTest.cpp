#include <gtest/gtest.h>

#include <climits>

#include "tests/support/EngineFixture.h"
#include "tests/support/ScreenBuilder.h"

namespace {

class FivesScoring : public EngineFixture {};

TEST_F(FivesScoring, BoardCountSumsCountedEndsAndHalvesOnRequest) {
  EXPECT_EQ(Engine::GetBoardCount("f555YWYW", false), 15);
  EXPECT_EQ(Engine::GetBoardCount("f.f.YWYW", false), 20);
  EXPECT_EQ(Engine::GetBoardCount("f.f.YWYW", true), 10);
  EXPECT_EQ(Engine::GetBoardCount("d.d.YWYW", true), 6);
  EXPECT_EQ(Engine::GetBoardCount("3.4.YWYW", true), 3);  // 7 halved, truncated
  EXPECT_EQ(Engine::GetBoardCount("6666....", false), 0);
}

struct ReplyCase {
  const char* tile;
  const char* ends;
  int withFives;
  int withoutFives;
};

TEST_F(FivesScoring, ScoreTileOnEndsIsTheBestReplyOnAnyEnd) {
  const ReplyCase cases[] = {
      {"61", "6.4.Y.Y.", 5, 0},    // 10 - 6 + 1
      {"16", "6.4.Y.Y.", 5, 0},    // second half fits
      {"66", "6.4.Y.Y.", 0, 0},    // 10 - 6 + 12 = 16
      {"40", "6.4.Y.Y.", 0, 0},    // 6
      {"64", "6.4.Y.Y.", 0, 0},    // 8 on the left, 12 on the right
      {"50", "f555YWYW", 15, 15},  // 5 on the spinner, 10 right, 15 on an arm
      {"55", "f555YWYW", 20, 20},  // a double on an uncounted arm adds one half
      {"53", "5.5.YWWW", 0, 0},    // board 5: 3 on the left, 8 on the uncounted right
      {"52", "5.5.YWWW", 0, 0},    // 2; 7
      {"50", "5.5.YWWW", 5, 0},    // 0; 5 + 0 on the uncounted right
      {"66", "........", 0, 0},
  };
  for (const ReplyCase& c : cases) {
    SCOPED_TRACE(std::string(c.tile) + " on " + c.ends);
    g_EngineState.CountFives = true;
    EXPECT_EQ(Engine::ScoreTileOnEnds(c.tile, c.ends), c.withFives);
    g_EngineState.CountFives = false;
    EXPECT_EQ(Engine::ScoreTileOnEnds(c.tile, c.ends), c.withoutFives);
  }
}

struct MyPlayCase {
  const char* name;
  int board;
  const char* tile;
  const char* ends;
  const char* counted;
  int target;
  int expected;
};

TEST_F(FivesScoring, ScoreAfterPlayOfMyTileOnARealEnd) {
  const MyPlayCase cases[] = {
      {"double on a counted end, both halves", 10, "55", "5...", "Y...", 44, 15},
      {"double that makes no five counts one half", 8, "44", "4...", "Y...", 44, 8},
      {"double on an uncounted end adds both halves", 10, "55", "5...", "W...", 44, 20},
      {"single, first half fits", 10, "61", "6.4.", "Y.Y.", 44, 5},
      {"single, second half fits", 10, "16", "6.4.", "Y.Y.", 44, 5},
      {"double across is taken off whole", 10, "23", "c...", "Y...", 44, 9},
      {"arm: adds the other half only", 15, "50", "f5.5", "YWYW", 45, 15},
      // The shown count (10) counts a lone led double once, the ends list it
      // twice; the end's whole value still comes off the shown count.
      {"lone double led, shown at both long ends", 10, "50", "f.f.", "Y.Y.", 44, 0},
      {"empty end", 10, "55", "5...", "Y...", 45, -1},
      {"tile does not fit", 10, "43", "5...", "Y...", 44, -1},
      {"empty hand place", 10, "..", "5...", "Y...", 44, -1},
      {"half read as dot on an empty end", 10, "3.", "3...", "Y...", 46, -1},
  };
  for (const MyPlayCase& c : cases) {
    SCOPED_TRACE(c.name);
    Engine engine;
    engine.BoardCount = c.board;
    const ScreenString s = ScreenBuilder().Hand({c.tile}).Ends(c.ends, c.counted);
    EXPECT_EQ(engine.ScoreAfterPlay(0, c.target, s), c.expected);
  }
}

TEST_F(FivesScoring, ScoreAfterPlayWrapsAHugeBoardCountInsteadOfOverflowing) {
  Engine engine;
  engine.BoardCount = INT_MAX;
  const ScreenString s = ScreenBuilder().Hand({"56"}).Ends("5...", "W...");
  EXPECT_EQ(engine.ScoreAfterPlay(0, POS_END_LEFT, s), INT_MIN + 5);
}

TEST_F(FivesScoring, UnseenRepliesCountedAndAveraged) {
  SetUnseen({"55", "51", "50"});
  // Ends 5 and 5, both counted: 5-5 makes 15, 5-0 makes 5, 5-1 makes 6.
  EXPECT_EQ(Engine::CountUnseenScoring("5.5.YWYW"), 2);
  EXPECT_DOUBLE_EQ(Engine::AverageUnseenScore("5.5.YWYW"), 10.0);
  g_EngineState.CountFives = false;
  EXPECT_EQ(Engine::CountUnseenScoring("5.5.YWYW"), 1);
  EXPECT_DOUBLE_EQ(Engine::AverageUnseenScore("5.5.YWYW"), 15.0);
  g_EngineState.CountFives = true;
  EXPECT_EQ(Engine::CountUnseenScoring("........"), 0);
  EXPECT_DOUBLE_EQ(Engine::AverageUnseenScore("........"), 0.0);
  SetUnseen({});
  EXPECT_EQ(Engine::CountUnseenScoring("5.5.YWYW"), 0);
}

TEST_F(FivesScoring, ScoringHintsHoldEachEntryOnce) {
  const ScreenString s = ScreenBuilder().Hand({"64", "32"});
  Engine::AddScoringHint(0, 10, s);
  Engine::AddScoringHint(0, 10, s);
  Engine::AddScoringHint(0, 15, s);
  Engine::AddScoringHint(2, 5, s);
  EXPECT_EQ(g_EngineState.ScoringHints, "641642320");
}

TEST_F(FivesScoring, CountFitsCountsEveryTileEndPair) {
  const ScreenString s = ScreenBuilder().Hand({"34", "46", "44", "11", "4."});
  EXPECT_EQ(Engine::CountFits(-1, s, "4.6.YWYW"), 4);  // 34: 1, 46: 2, 44: 1
  EXPECT_EQ(Engine::CountFits(2, s, "4.6.YWYW"), 2);
  EXPECT_EQ(Engine::CountFits(-1, s, "4444YYYY"), 12);
  EXPECT_EQ(Engine::CountFits(-1, s, "........"), 0);
}

}  // namespace
