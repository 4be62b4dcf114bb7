#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"
#include "tests/support/ScreenBuilder.h"

namespace {

class TileTracking : public EngineFixture {};

TEST_F(TileTracking, RemoveStrikesTheTileWrittenInSetOrderOnce) {
  ResetTilesLeft();
  EXPECT_EQ(Engine::CountTilesLeft(), 28);
  EXPECT_EQ(g_EngineState.TilesLeft[0], "66");
  EXPECT_EQ(g_EngineState.TilesLeft[27], "00");
  RemoveFromTilesLeft('5', '6');  // written lower pip first: no entry matches
  EXPECT_EQ(Engine::CountTilesLeft(), 28);
  RemoveFromTilesLeft('6', '5');
  EXPECT_EQ(g_EngineState.TilesLeft[1], "..");
  EXPECT_EQ(Engine::CountTilesLeft(), 27);
  RemoveFromTilesLeft('6', '5');
  RemoveFromTilesLeft('.', '.');
  EXPECT_EQ(Engine::CountTilesLeft(), 27);
}

TEST_F(TileTracking, BeforeTheFirstResetTheSetsHoldNoTile) {
  EXPECT_EQ(Engine::CountTilesLeft(), 0);
  RemoveFromTilesLeft('6', '6');
  Engine::RebuildUnseenTiles(ScreenBuilder().Hand({"66"}));
  Engine::AddExhaustedPips();
  EXPECT_EQ(g_EngineState.MissingPips, "0123456");
  EXPECT_EQ(Engine::CountUnseenPlayable(ScreenBuilder(), "6666YYYY"), 0);
}

TEST_F(TileTracking, RebuildLeavesTheTilesLeftMinusTheHandAsRead) {
  ResetTilesLeft();
  Engine::RebuildUnseenTiles(ScreenBuilder().Hand({"66", "65", "64", "63", "62", "61", "60"}));
  EXPECT_EQ(CountLive(g_EngineState.UnseenTiles), 21);
  EXPECT_EQ(g_EngineState.UnseenTiles[0], "..");
  EXPECT_EQ(g_EngineState.UnseenTiles[7], "55");

  // A hand tile written lower pip first stays unseen; an empty place is skipped.
  Engine::RebuildUnseenTiles(ScreenBuilder().Hand({"..", "56", "3."}));
  EXPECT_EQ(CountLive(g_EngineState.UnseenTiles), 28);
}

TEST_F(TileTracking, ExhaustedPipBecomesMissingOnce) {
  ResetTilesLeft();
  Engine::RebuildUnseenTiles(ScreenBuilder());
  for (std::string& t : g_EngineState.UnseenTiles)
    if (t.find('6') != std::string::npos) t = "..";
  Engine::AddExhaustedPips();
  Engine::AddExhaustedPips();
  EXPECT_EQ(g_EngineState.MissingPips, "6");
  EXPECT_TRUE(Engine::IsPipUnseen('5'));
  EXPECT_FALSE(Engine::IsPipUnseen('6'));
}

TEST_F(TileTracking, PassedPipsMergeWithoutRepeatsAndSkipDots) {
  g_EngineState.MissingPips = "3";
  g_EngineState.PassedPips = "4.3";
  Engine::MergePassedPips(ScreenBuilder());
  EXPECT_EQ(g_EngineState.MissingPips, "34");
  Engine::AddPassedPip('4');
  Engine::AddPassedPip('1');
  EXPECT_EQ(g_EngineState.PassedPips, "4.31");
}

TEST_F(TileTracking, ResetGameMemoryTouchesOnlyMissingPipsAndOpponentCount) {
  g_EngineState.MissingPips = "12";
  g_EngineState.PassedPips = "5";
  g_EngineState.LastOpponentCount = 3;
  g_EngineState.LastTilesLeftCount = 9;
  g_EngineState.FirstLead = false;
  Engine::ResetGameMemory();
  EXPECT_EQ(g_EngineState.MissingPips, "");
  EXPECT_EQ(g_EngineState.LastOpponentCount, 18);
  EXPECT_EQ(g_EngineState.PassedPips, "5");
  EXPECT_EQ(g_EngineState.LastTilesLeftCount, 9);
  EXPECT_FALSE(g_EngineState.FirstLead);
}

TEST_F(TileTracking, RememberLastMoveOnlyWhileAutoPlaying) {
  Engine::RememberLastMove(44, 2);
  EXPECT_EQ(g_EngineState.LastMoveTarget, -1);
  EXPECT_EQ(g_EngineState.LastMoveSlot, -1);
  g_PlayFlags.AutoPlay = true;
  Engine::RememberLastMove(44, 2);
  EXPECT_EQ(g_EngineState.LastMoveTarget, 44);
  EXPECT_EQ(g_EngineState.LastMoveSlot, 2);
}

TEST_F(TileTracking, PlayableCountsTilesOnceAndNeverOnEmptyEnds) {
  const ScreenString s = ScreenBuilder().Hand({"34", "65", "11", "3.", "46"});
  EXPECT_EQ(Engine::CountPlayableExcept(-1, s, "4.6.YWYW"), 3);  // 34, 65, 46 (46 once)
  EXPECT_EQ(Engine::CountPlayableExcept(0, s, "4.6.YWYW"), 2);
  EXPECT_EQ(Engine::CountPlayableExcept(-1, s, "....WWWW"), 0);  // "3." fits no empty end
  EXPECT_EQ(Engine::CountPlayableExcept(-1, s, "b...YWWW"), 1);  // 1-1 across: pip 1

  ResetTilesLeft();
  Engine::RebuildUnseenTiles(ScreenBuilder());
  EXPECT_EQ(Engine::CountUnseenPlayable(s, "4...YWWW"), 7);
  EXPECT_EQ(Engine::CountUnseenPlayable(s, "4.6.YWYW"), 13);
  EXPECT_EQ(Engine::CountUnseenPlayable(s, "....WWWW"), 0);
}

// The tracking step of one decision, from a prepared memory.
struct TrackCase {
  const char* name;
  int lastTiles, lastOpp;
  const char* missing;
  const char* passed;
  bool autoPlay;
  int opp;
  // expected
  const char* missingAfter;
  int lastOppAfter, lastTilesAfter;
  bool threesUnseen;  // tiles with a 3 are still in UnseenTiles
};

TEST_F(TileTracking, TrackingStepLearnsFromCountsAndPasses) {
  const TrackCase cases[] = {
      {"first decision: falling count, no reset", 29, 18, "3", "4", true, 7, "3", 7, 28, false},
      {"opponent count not shown keeps the last", 29, 18, "3", "4", true, 0, "3", 18, 28, false},
      {"grown count clears, no merge without auto-play", 29, 5, "3", "4", false, 6, "", 6, 28, true},
      {"grown count clears, then merges while auto-playing", 29, 5, "3", "4", true, 6, "4", 6, 28,
       true},
      {"same count: a pass, merged", 29, 6, "3", "4.", true, 6, "34", 6, 28, false},
      {"tiles-left count unchanged: nothing learned", 28, 6, "3", "4", true, 9, "3", 9, 28, false},
  };
  for (const TrackCase& c : cases) {
    SCOPED_TRACE(c.name);
    ResetEngineState();
    ResetTilesLeft();
    g_EngineState.LastTilesLeftCount = c.lastTiles;
    g_EngineState.LastOpponentCount = c.lastOpp;
    g_EngineState.MissingPips = c.missing;
    g_EngineState.PassedPips = c.passed;
    g_PlayFlags.AutoPlay = c.autoPlay;
    Engine engine;
    engine.OpponentCount = c.opp;
    EXPECT_EQ(engine.TrackTiles(ScreenBuilder().Hand({"66"})), 28);
    EXPECT_EQ(g_EngineState.MissingPips, c.missingAfter);
    EXPECT_EQ(g_EngineState.LastOpponentCount, c.lastOppAfter);
    EXPECT_EQ(g_EngineState.LastTilesLeftCount, c.lastTilesAfter);
    EXPECT_EQ(g_EngineState.UnseenTiles[18] == "33", c.threesUnseen);
    EXPECT_EQ(g_EngineState.UnseenTiles[0], "..");  // the hand's 6-6
  }
}

TEST_F(TileTracking, MissingPipsDropNothingWhenTilesLeftEqualTheOpponentCount) {
  SetTilesLeft({"33", "31", "22", "20", "10"});
  g_EngineState.MissingPips = "3";
  Engine engine;
  engine.OpponentCount = 5;
  EXPECT_EQ(engine.TrackTiles(ScreenBuilder()), 5);
  EXPECT_EQ(g_EngineState.UnseenTiles[18], "33");
  EXPECT_EQ(g_EngineState.MissingPips, "3456");  // exhausted pips added

  engine.OpponentCount = 4;
  engine.TrackTiles(ScreenBuilder());
  EXPECT_EQ(g_EngineState.UnseenTiles[18], "..");
  EXPECT_EQ(g_EngineState.UnseenTiles[20], "..");  // 31
  EXPECT_EQ(CountLive(g_EngineState.UnseenTiles), 3);
}

}  // namespace
