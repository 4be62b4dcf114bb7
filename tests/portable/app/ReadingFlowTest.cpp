// A reading taken while a window covered the game goes nowhere: the
// counters, the tile tracking, the board picture and the engine's memory of
// the game stay as they were.
#include "app/ReadingFlow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppState.h"
#include "app/Statistics.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ScreenBuilder.h"

namespace {

// The dialog's side: the statistics and the tile tracking as UpdateStats
// feeds them, a board picture and the counts beside the board.
class RecordingSteps : public ReadingSteps, public GameFacts {
 public:
  void UpdateStats(const ScreenString& s) override {
    CountGameEnd(s, *this);
    TrackSeenTiles(s);
    calls.push_back("stats");
  }
  void ShowReading(const ScreenString& s) override {
    shown = s;
    calls.push_back("show");
  }
  std::pair<int, int> ReadScores(char) override {
    calls.push_back("scores");
    return {5, 10};
  }
  bool IsForeground() override { return true; }
  bool InLeftThird() override { return false; }
  bool HasWinMarker() override { return true; }
  int ReadTokens() override { return 30; }

  std::vector<std::string> calls;
  ScreenString shown;
};

class ReadingFlow : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    ResetAppState();
    g_PlayFlags.AutoPlay = true;  // the engine records its moves only during play
    // Midway through a hand: the engine remembers its last move and what the
    // opponent lacks.
    ResetTilesLeft();
    g_EngineState.FirstLead = false;
    g_EngineState.MissingPips = "5";
    g_EngineState.PassedPips = "3";
    g_EngineState.LastMoveTarget = POS_END_LEFT;
    g_EngineState.LastMoveSlot = 4;
    g_EngineState.LastOpponentCount = 6;
    g_AppState.TileMarks[2] = true;
  }
};

// Readings that change the engine's memory or the counters when taken on.
const struct {
  const char* name;
  ScreenString reading;
} kReadings[] = {
    {"a new hand dealt", ScreenBuilder().BothHands({"66", "65", "64", "63", "62", "61", "60"}).Flag(POS_CENTRE_EMPTY)},
    {"the end-of-game panel", ScreenBuilder().Flag(POS_GAME_OVER)},
    {"the player's turn", ScreenBuilder().BothHands({"31", "44", "20"}).Ends("1.4.").MyTurn()},
};

TEST_F(ReadingFlow, ACoveredReadingChangesNothing) {
  for (const auto& r : kReadings) {
    for (const CoverKind cover : {CoverKind::Other, CoverKind::Topmost, CoverKind::Own}) {
      SCOPED_TRACE(std::string(r.name) + ", cover " + std::to_string(static_cast<int>(cover)));
      const EngineState engineBefore = g_EngineState;
      const AppState appBefore = g_AppState;
      RecordingSteps steps;
      Engine engine;
      EXPECT_FALSE(TakeReading(r.reading, cover, engine, steps));
      EXPECT_TRUE(g_EngineState == engineBefore);
      EXPECT_EQ(g_AppState.GameCount, appBefore.GameCount);
      EXPECT_EQ(g_AppState.GameEndArmed, appBefore.GameEndArmed);
      EXPECT_EQ(g_AppState.TileMarks, appBefore.TileMarks);
      EXPECT_TRUE(steps.calls.empty()) << steps.calls.front();
    }
  }
}

// The same readings uncovered: each is counted or tracked, shown and chosen
// from, in that order, and the choice keeps the record from just before it.
TEST_F(ReadingFlow, AReadingNotCoveredIsCountedShownAndChosenFrom) {
  for (const auto& r : kReadings) {
    SCOPED_TRACE(r.name);
    SetUp();
    const EngineState engineBefore = g_EngineState;
    RecordingSteps steps;
    Engine engine;
    const std::optional<ReadingChoice> choice = TakeReading(r.reading, CoverKind::None, engine, steps);
    ASSERT_TRUE(choice);
    EXPECT_EQ(steps.calls, (std::vector<std::string>{"stats", "show", "scores"}));
    EXPECT_EQ(steps.shown, r.reading);
    EXPECT_FALSE(g_EngineState == engineBefore) << "the reading reached the engine or the tracking";
    EXPECT_EQ(engine.OpponentCount, 5);
    EXPECT_EQ(engine.BoardCount, 10);
    EXPECT_EQ(g_AppState.GameCount, r.reading[POS_GAME_OVER] == 'X' ? 1 : 0);
  }
}

TEST_F(ReadingFlow, TheChoiceKeepsTheRecordAsItWasAfterTheTrackingAndBeforeTheChoice) {
  RecordingSteps steps;
  Engine engine;
  const ScreenString deal =
      ScreenBuilder().BothHands({"66", "65", "64", "63", "62", "61", "60"}).Flag(POS_CENTRE_EMPTY).MyTurn();
  const std::optional<ReadingChoice> choice = TakeReading(deal, CoverKind::None, engine, steps);
  ASSERT_TRUE(choice);
  // The new hand reset the memory, and struck the hand's tiles, before the
  // engine chose its lead.
  EXPECT_EQ(choice->beforeChoice.MissingPips, "");
  EXPECT_EQ(choice->beforeChoice.LastOpponentCount, 18);
  EXPECT_EQ(CountLive(choice->beforeChoice.TilesLeft), 21);
  EXPECT_FALSE(choice->moves.empty());
}

}  // namespace
