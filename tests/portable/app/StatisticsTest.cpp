// The end-of-game count and the tile tracking fed from each reading.
#include "app/Statistics.h"

#include <gtest/gtest.h>

#include "app/AppState.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ScreenBuilder.h"

namespace {

// What the game screen would answer, and how often it was asked.
struct FakeFacts : GameFacts {
  bool foreground = true, leftThird = false, win = false;
  int tokens = 0;
  int tokenReads = 0;
  bool IsForeground() override { return foreground; }
  bool InLeftThird() override { return leftThird; }
  bool HasWinMarker() override { return win; }
  int ReadTokens() override {
    ++tokenReads;
    return tokens;
  }
};

class Statistics : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    ResetAppState();
  }
  const ScreenString gameOver_ = ScreenBuilder().Flag(POS_GAME_OVER);
  const ScreenString playing_ = ScreenBuilder().Hand({"31"});
  FakeFacts facts_;
};

TEST_F(Statistics, OnePanelCountsOnceHoweverOftenItIsRead) {
  facts_.win = true;
  facts_.tokens = 40;
  EXPECT_TRUE(CountGameEnd(gameOver_, facts_));
  EXPECT_FALSE(CountGameEnd(gameOver_, facts_));
  EXPECT_EQ(g_AppState.GameCount, 1);
  EXPECT_EQ(g_AppState.WinCount, 1);
  EXPECT_EQ(g_AppState.TokenCount, 40);
  EXPECT_EQ(facts_.tokenReads, 1);
}

TEST_F(Statistics, OnlyAReadingWithoutThePanelInTheForegroundArmsTheNextCount) {
  EXPECT_TRUE(CountGameEnd(gameOver_, facts_));
  facts_.foreground = false;
  EXPECT_FALSE(CountGameEnd(playing_, facts_));
  EXPECT_FALSE(CountGameEnd(gameOver_, facts_));
  EXPECT_EQ(g_AppState.GameCount, 1);

  facts_.foreground = true;
  EXPECT_FALSE(CountGameEnd(playing_, facts_));
  EXPECT_TRUE(CountGameEnd(gameOver_, facts_));
  EXPECT_EQ(g_AppState.GameCount, 2);
  EXPECT_EQ(g_AppState.WinCount, 0);
}

TEST_F(Statistics, WhatEachGameEndAdds) {
  struct Case {
    bool leftThird, win;
    int tokens;
    int games, wins, tokenTotal;
  };
  const Case cases[] = {
      {false, false, 0, 1, 0, 0},
      {false, true, 25, 1, 1, 25},
      {true, true, 25, 0, 1, 25},   // a game in the left third is not counted as a game
      {false, false, -7, 1, 0, 0},  // a negative token number counts as none
  };
  for (const Case& c : cases) {
    ResetAppState();
    facts_.leftThird = c.leftThird;
    facts_.win = c.win;
    facts_.tokens = c.tokens;
    EXPECT_TRUE(CountGameEnd(gameOver_, facts_));
    EXPECT_EQ(g_AppState.GameCount, c.games);
    EXPECT_EQ(g_AppState.WinCount, c.wins);
    EXPECT_EQ(g_AppState.TokenCount, c.tokenTotal);
  }
}

TEST_F(Statistics, AHugeTokenNumberDoesNotOverflowTheCounter) {
  facts_.tokens = INT32_MAX;
  CountGameEnd(gameOver_, facts_);
  CountGameEnd(playing_, facts_);
  CountGameEnd(gameOver_, facts_);
  EXPECT_EQ(g_AppState.TokenCount, INT32_MAX);
}

TEST_F(Statistics, OnlyAnEmptyCentreWithSevenHandTilesIsANewHand) {
  const auto hand = [](int tiles, bool centreEmpty) {
    ScreenBuilder b;
    for (int i = 0; i < tiles; ++i) b.At(2 * i, "00");
    if (centreEmpty) b.Flag(POS_CENTRE_EMPTY);
    return ScreenString(b);
  };
  EXPECT_TRUE(IsNewHand(hand(7, true)));
  EXPECT_FALSE(IsNewHand(hand(6, true)));
  EXPECT_FALSE(IsNewHand(hand(8, true)));
  EXPECT_FALSE(IsNewHand(hand(7, false)));
  // A place counts by its first character.
  EXPECT_TRUE(IsNewHand(ScreenBuilder().Hand({"6.", "5.", "4.", "3.", "2.", "1.", "0."}).Flag(POS_CENTRE_EMPTY)));
}

TEST_F(Statistics, ANewHandStartsAFreshMemoryEveryTimeItIsRead) {
  const ScreenString deal =
      ScreenBuilder().Hand({"66", "65", "64", "63", "62", "61", "60"}).Flag(POS_CENTRE_EMPTY);
  for (int read = 0; read < 2; ++read) {
    SetTilesLeft({"55"});
    g_EngineState.MissingPips = "34";
    g_EngineState.ScoringHints = "550";
    g_AppState.TileMarks[3] = true;
    TrackSeenTiles(deal);
    EXPECT_EQ(CountLive(g_EngineState.TilesLeft), 21) << "the set without the seven in the hand";
    EXPECT_EQ(g_EngineState.TilesLeft[0], "..");
    EXPECT_EQ(g_EngineState.TilesLeft[7], "55");
    EXPECT_EQ(g_EngineState.MissingPips, "");
    EXPECT_EQ(g_EngineState.ScoringHints, "");
    EXPECT_FALSE(g_AppState.TileMarks[3]);
  }
}

TEST_F(Statistics, EveryTileSeenBesideTheBoardOrInTheHandIsStruckAsRead) {
  ResetTilesLeft();
  g_AppState.TileMarks[3] = true;
  // Side tiles 36-41 ("43", "..", "20"), hand "31", a reversed "56", and a
  // place with only its first character.
  TrackSeenTiles(ScreenBuilder().At(POS_SIDE_TILE_BOTTOM, "43..20").Hand({"31", "56", "1."}));
  for (const char* gone : {"43", "20", "31"}) {
    EXPECT_EQ(std::count(g_EngineState.TilesLeft.begin(), g_EngineState.TilesLeft.end(), gone), 0) << gone;
  }
  EXPECT_EQ(CountLive(g_EngineState.TilesLeft), 25);
  EXPECT_TRUE(g_AppState.TileMarks[3]) << "no new hand, no reset";
}

TEST_F(Statistics, ReadingsOfTheWrongLengthChangeNothingTheyDoNotShow) {
  ResetTilesLeft();
  FakeFacts facts;
  for (const ScreenString& s : {ScreenString(), ScreenString("6"), BlankScreenString}) {
    EXPECT_FALSE(CountGameEnd(s, facts));
    TrackSeenTiles(s);
  }
  EXPECT_EQ(CountLive(g_EngineState.TilesLeft), 28);
}

}  // namespace
