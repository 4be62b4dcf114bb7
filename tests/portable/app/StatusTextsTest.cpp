// The status line of the watch and play steps.
#include "app/StatusTexts.h"

#include <gtest/gtest.h>

#include "tests/support/ScreenBuilder.h"

namespace {

ScreenString HandOf(int tiles, bool myTurn) {
  ScreenBuilder b;
  for (int i = 0; i < tiles; ++i) b.At(2 * i, "12");
  if (myTurn) b.MyTurn();
  return b;
}

TEST(StatusTexts, PlayAndWatchStepsJudgeTheHandRead) {
  struct Case {
    bool myTurn;
    int placesRead, handTiles;
    const char* play;
    const char* watch;
  };
  const Case cases[] = {
      {false, 3, 5, kWaiting, kMonitoringGame},
      {true, 5, 5, kPlaying, kMonitoringGame},
      {true, 6, 5, kPlaying, kUseDefaultStyle},  // one more read: fine for play, not for the watch
      {true, 7, 5, kUseDefaultStyle, kUseDefaultStyle},
      {true, 4, 5, kUseDefaultStyle, kUseDefaultStyle},
      {true, 0, 0, kUseDefaultStyle, kUseDefaultStyle},
      {true, 1, 0, kUseDefaultStyle, kUseDefaultStyle},
  };
  for (const Case& c : cases) {
    const ScreenString s = HandOf(c.placesRead, c.myTurn);
    EXPECT_EQ(PlayStatusText(s, c.handTiles), c.play) << c.placesRead << " of " << c.handTiles;
    EXPECT_EQ(MonitorStatusText(s, c.handTiles), c.watch) << c.placesRead << " of " << c.handTiles;
  }
  // A place with one character only is no tile.
  EXPECT_EQ(PlayStatusText(ScreenBuilder().Hand({"1.", "23"}).MyTurn(), 1), kPlaying);
}

TEST(StatusTexts, TheWatchSaysNothingBeforeItsFirstReading) {
  EXPECT_EQ(MonitorStatusText("", 3), std::nullopt);
}

TEST(StatusTexts, ACoveredGameSaysByWhat) {
  EXPECT_EQ(CoveredStatusText(CoverKind::None), std::nullopt);
  EXPECT_EQ(CoveredStatusText(CoverKind::Other), "Game covered by another window");
  EXPECT_EQ(CoveredStatusText(CoverKind::Topmost), "Game covered by another window");
  EXPECT_EQ(CoveredStatusText(CoverKind::Own), "Move Kelvadi's window off the game");
}

TEST(StatusTexts, WithoutTheGame) {
  EXPECT_EQ(NoGameStatusText(false, false, false), "Game Not Found");
  EXPECT_EQ(NoGameStatusText(false, false, true), "Game Not Found");
  EXPECT_EQ(NoGameStatusText(true, false, false), "Searching for game area");
  EXPECT_EQ(NoGameStatusText(true, false, true), "searching for game area");
  EXPECT_EQ(NoGameStatusText(true, true, false), std::nullopt);
}

}  // namespace
