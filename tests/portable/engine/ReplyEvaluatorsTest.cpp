#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"
#include "tests/support/ScreenBuilder.h"

namespace {

class ReplyEvaluators : public EngineFixture {};

TEST_F(ReplyEvaluators, NoPlayGivesMinusOneFromEveryEvaluator) {
  SetUnseen({"55"});
  const ScreenString s = ScreenBuilder().Hand({"..", "43"}).Ends("5.5.", "Y.Y.");
  for (int slot : {0, 2}) {
    for (int target : {44, 48}) {
      EXPECT_EQ(Engine::CountUnseenScoringAfterPlay(target, slot, s), -1);
      EXPECT_EQ(Engine::AverageUnseenScoreAfterPlay(target, slot, s), -1.0);
      EXPECT_EQ(Engine::CountPlayableAfterPlay(target, slot, s), -1);
      EXPECT_EQ(Engine::PointsForPlay(target, slot, s), -1);
    }
  }
}

struct PointsCase {
  const char* name;
  ScreenString state;  // the tile is in slot 0
  int target;
  int points;
};

TEST_F(ReplyEvaluators, PointsForPlayScoresTheBoardAfterThePlay) {
  const PointsCase cases[] = {
      {"lead 5-5: a double counts once", ScreenBuilder().Hand({"55"}), 0, 10},
      {"lead 6-4", ScreenBuilder().Hand({"64"}), 0, 10},
      {"lead 3-2 scores 5", ScreenBuilder().Hand({"32"}), 0, 5},
      {"lead 4-4: 8 is no five", ScreenBuilder().Hand({"44"}), 0, 0},
      {"lead 0-0", ScreenBuilder().Hand({"00"}), 0, 0},
      {"lead 6-3", ScreenBuilder().Hand({"63"}), 0, 0},
      {"ends 3 and 6, 3-4 on the left", ScreenBuilder().Hand({"34"}).Ends("3.6.", "Y.Y."), 44, 10},
      {"... the left end uncounted before", ScreenBuilder().Hand({"34"}).Ends("3.6.", "W.Y."), 44,
       10},
      {"lone 5-0 at 38, 5-0 played on it",
       ScreenBuilder().Hand({"50"}).At(POS_SIDE_TILE_UPPER, "50"), 38, 10},
      {"spinner arms do not count", ScreenBuilder().Hand({"34"}).Ends("d.2.", "Y.Y."), 44, 0},
      {"a double on the board counts both halves",
       ScreenBuilder().Hand({"55"}).Ends("5.0.", "Y.Y."), 44, 10},
  };
  for (const PointsCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Engine::PointsForPlay(c.target, 0, c.state), c.points);
  }
}

TEST_F(ReplyEvaluators, PlayableCountsMyOtherTilesAfterThePlay) {
  const ScreenString s = ScreenBuilder().Hand({"34", "65", "11"}).Ends("3.6.", "Y.Y.");
  EXPECT_EQ(Engine::CountPlayableAfterPlay(44, 0, s), 1);  // ends 4 and 6: only 6-5
  EXPECT_EQ(Engine::CountPlayableAfterPlay(46, 2, s), 1);  // ends 3 and 5: 3-4 only
}

TEST_F(ReplyEvaluators, UnseenRepliesAfterThePlay) {
  const ScreenString s = ScreenBuilder().Hand({"51", "54"}).Ends("5.5.", "Y.Y.");
  SetUnseen({});
  EXPECT_EQ(Engine::CountUnseenScoringAfterPlay(44, 0, s), 0);
  EXPECT_EQ(Engine::AverageUnseenScoreAfterPlay(44, 0, s), 0.0);
  SetUnseen({"10", "44"});
  // After 5-1 on the left (ends 1 and 5): 1-0 makes 5. After 5-4: 4-4 makes 13.
  EXPECT_EQ(Engine::CountUnseenScoringAfterPlay(44, 0, s), 1);
  EXPECT_EQ(Engine::AverageUnseenScoreAfterPlay(44, 0, s), 5.0);
  EXPECT_EQ(Engine::CountUnseenScoringAfterPlay(44, 2, s), 0);
  g_EngineState.CountFives = false;
  EXPECT_EQ(Engine::CountUnseenScoringAfterPlay(44, 0, s), 0);
}

}  // namespace
