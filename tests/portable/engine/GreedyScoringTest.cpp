#include <gtest/gtest.h>

#include <initializer_list>

#include "tests/support/EngineFixture.h"
#include "tests/support/ScreenBuilder.h"

namespace {

class GreedyScoring : public EngineFixture {};

struct OpeningCase {
  std::initializer_list<std::string_view> hand;
  int slot;  // -1: no row matches
};

TEST_F(GreedyScoring, OpeningTableFirstMatchingRowLeads) {
  const OpeningCase cases[] = {
      {{"64", "55"}, 2},        // row 1 before row 2
      {{"41", "64"}, 2},        // row 2
      {{"61", "32", "41"}, 4},  // row 3: 4-1 with 6-1 before 3-2
      {{"41", "32"}, 2},        // row 4 before row 6
      {{"00", "50", "41"}, 2},  // row 5 before row 6
      {{"50", "41"}, 2},        // row 6 before row 7
      {{"33", "50"}, 2},        // row 7
      {{"05", "14", "61"}, -1}, // written the other way round; 6-1 is never led
      {{"61", "00"}, -1},
      {{}, -1},
  };
  for (const OpeningCase& c : cases) {
    const ScreenString s = ScreenBuilder().Hand(c.hand);
    SCOPED_TRACE(s.substr(0, 8));
    EXPECT_EQ(Engine::ChooseOpeningTile(s), (MovePair{c.slot, c.slot}));
  }
}

struct PreferCase {
  const char* name;
  const char* first;
  const char* second;
  bool firstWins;
};

TEST_F(GreedyScoring, PreferMoveTieBreak) {
  const PreferCase cases[] = {
      {"a double beats a single", "33", "65", true},
      {"... also as the second pair", "65", "33", false},
      {"0-0 is no preferred double, and sums decide", "00", "65", false},
      {"0-0 against a single that sums 0 or more: higher sum", "10", "00", true},
      {"two doubles: higher sum", "22", "33", false},
      {"equal sums: higher first pip", "61", "43", true},
      {"equal sums, first pip lower: the second", "43", "61", false},
      {"full tie: the second", "52", "52", false},
  };
  for (const PreferCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ScreenString s = ScreenBuilder().Hand({c.first, c.second});
    const MovePair first{44, 0}, second{46, 2};
    EXPECT_EQ(Engine::PreferMove(first, second, s), c.firstWins ? first : second);
  }
  // The same tile on two ends: the second pair.
  const ScreenString s = ScreenBuilder().Hand({"43"});
  EXPECT_EQ(Engine::PreferMove({44, 0}, {46, 0}, s), (MovePair{46, 0}));
}

TEST_F(GreedyScoring, BestEndForTileKeepsTheEarlierEndAndHintsOnce) {
  Engine engine;
  engine.BoardCount = 15;
  const ScreenString s = ScreenBuilder().Hand({"50", "43"}).Ends("5.5.", "Y.Y.");
  EXPECT_EQ(engine.BestEndForTile(0, s), (ScorePair{10, 44}));
  EXPECT_EQ(g_EngineState.ScoringHints, "501");
  EXPECT_EQ(engine.BestEndForTile(2, s), (ScorePair{}));
  EXPECT_EQ(g_EngineState.ScoringHints, "501");
}

TEST_F(GreedyScoring, BestLeadTileCountsDoublesTwiceAndKeepsTheLowerSlot) {
  EXPECT_EQ(Engine::BestLeadTile(ScreenBuilder().Hand({"64", "55", "32"})), 0);
  EXPECT_EQ(g_EngineState.ScoringHints, "641551320");
  g_EngineState.ScoringHints.clear();
  EXPECT_EQ(Engine::BestLeadTile(ScreenBuilder().Hand({"61", "43", "20", "44"})), -1);
  EXPECT_EQ(g_EngineState.ScoringHints, "");
}

struct SideCase {
  const char* name;
  int board;
  const char* tile;
  int pos;
  const char* side;
  ScorePair expected;
};

TEST_F(GreedyScoring, BestPlayOnBoardTilesMatchesTheSideTilesFirstPip) {
  const SideCase cases[] = {
      {"double counts both halves", 5, "55", 38, "50", {15, 38}},
      {"second half matches: adds the first", 5, "05", 38, "50", {5, 38}},
      {"no five", 5, "52", 38, "50", {}},
      {"only the first char of the side tile is compared", 5, "51", 38, "05", {}},
      {"the lower place", 6, "64", 40, "63", {10, 40}},
      {"nothing beside the board", 5, "55", 36, "55", {}},
  };
  for (const SideCase& c : cases) {
    SCOPED_TRACE(c.name);
    Engine engine;
    engine.BoardCount = c.board;
    EXPECT_EQ(engine.BestPlayOnBoardTiles(0, ScreenBuilder().Hand({c.tile}).At(c.pos, c.side)),
              c.expected);
  }
}

TEST_F(GreedyScoring, FindBestScoringMoveRefillsTheHints) {
  Engine engine;
  engine.BoardCount = 10;
  g_EngineState.ScoringHints = "xyz";
  // Ends 5 and 5 counted: 5-5 makes 15, 5-0 makes 5, 4-3 fits nothing.
  const ScreenString ends = ScreenBuilder().Hand({"50", "43", "55"}).Ends("5.5.", "Y.Y.");
  EXPECT_EQ(engine.FindBestScoringMove(ends), (MovePair{44, 4}));
  EXPECT_EQ(g_EngineState.ScoringHints, "500552");

  EXPECT_EQ(engine.FindBestScoringMove(ScreenBuilder().Hand({"61", "43", "20"})), MovePair{});
  EXPECT_EQ(g_EngineState.ScoringHints, "");

  EXPECT_EQ(engine.FindBestScoringMove(ScreenBuilder().Hand({"32", "64"})), (MovePair{2, 2}));
  EXPECT_EQ(g_EngineState.ScoringHints, "320641");

  engine.BoardCount = 5;
  const ScreenString side = ScreenBuilder().Hand({"05", "55"}).At(POS_SIDE_TILE_UPPER, "50");
  EXPECT_EQ(engine.FindBestScoringMove(side), (MovePair{38, 2}));
  EXPECT_EQ(g_EngineState.ScoringHints, "050552");
}

struct RepeatCase {
  const char* name;
  bool autoPlay;
  int lastTarget;
  const char* tile;
  const char* ends;
  MovePair move;
  MovePair expected;
};

TEST_F(GreedyScoring, AvoidRepeatedMoveMovesARepeatToTheNextEndTheTileFits) {
  const RepeatCase cases[] = {
      {"repeat moves to the first other end", true, 44, "35", "3.3.", {44, 2}, {46, 2}},
      {"an earlier end than the target", true, 46, "35", "3.35", {46, 2}, {44, 2}},
      {"no other end fits", true, 44, "35", "3...", {44, 2}, {44, 2}},
      {"auto-play off", false, 44, "35", "3.3.", {44, 2}, {44, 2}},
      {"not the last move", true, 44, "35", "3.3.", {46, 2}, {46, 2}},
      {"a lead is never moved", true, 2, "35", "3.3.", {2, 2}, {2, 2}},
      {"no move onto an empty end for a half read as dot", true, 44, "3.", "3...", {44, 2},
       {44, 2}},
  };
  for (const RepeatCase& c : cases) {
    SCOPED_TRACE(c.name);
    ResetEngineState();
    g_EngineState.LastMoveTarget = c.lastTarget;
    g_EngineState.LastMoveSlot = 2;
    g_PlayFlags.AutoPlay = c.autoPlay;
    const ScreenString s = ScreenBuilder().Hand({"..", c.tile}).Ends(c.ends);
    EXPECT_EQ(Engine::AvoidRepeatedMove(c.move, s), c.expected);
  }
}

}  // namespace
