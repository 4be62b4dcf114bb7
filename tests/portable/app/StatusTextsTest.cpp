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
  EXPECT_EQ(CoveredStatusText(CoverKind::Other), "Game covered");
  EXPECT_EQ(CoveredStatusText(CoverKind::Topmost), "Game covered");
  EXPECT_EQ(CoveredStatusText(CoverKind::Own), "Kelvadi is over the game");
}

TEST(StatusTexts, AKeptBackPlaySaysWhyUnlessACoverOrALostWindowSaysItOtherwise) {
  EXPECT_EQ(RefusalStatusText(InputRefusal::None), std::nullopt);
  EXPECT_EQ(RefusalStatusText(InputRefusal::Covered), std::nullopt);
  EXPECT_EQ(RefusalStatusText(InputRefusal::NoWindow), std::nullopt);
  EXPECT_EQ(RefusalStatusText(InputRefusal::OtherWindow), "A window is in the way");
  EXPECT_EQ(RefusalStatusText(InputRefusal::MouseCaptured), "Mouse held elsewhere");
  EXPECT_EQ(RefusalStatusText(InputRefusal::PointerAway), "Pointer not on target");
}

// Every text a step can show is in the one list of status texts, whose
// widths the status slot's test measures.
TEST(StatusTexts, EveryTextShownIsInTheList) {
  const auto listed = [](const std::optional<std::string>& text) {
    if (!text) return true;
    for (const char* t : kStatusTexts)
      if (*text == t) return true;
    return false;
  };
  for (const CoverKind k : {CoverKind::Other, CoverKind::Topmost, CoverKind::Own})
    EXPECT_TRUE(listed(CoveredStatusText(k)));
  for (const InputRefusal r : {InputRefusal::OtherWindow, InputRefusal::MouseCaptured, InputRefusal::PointerAway})
    EXPECT_TRUE(listed(RefusalStatusText(r))) << *RefusalStatusText(r);
  for (const bool hasWindow : {false, true})
    for (const bool pending : {false, true}) EXPECT_TRUE(listed(NoGameStatusText(hasWindow, false, pending)));
  for (const int tiles : {0, 5})
    for (const bool myTurn : {false, true}) {
      EXPECT_TRUE(listed(PlayStatusText(HandOf(5, myTurn), tiles)));
      EXPECT_TRUE(listed(MonitorStatusText(HandOf(5, myTurn), tiles)));
    }
}

TEST(StatusTexts, WithoutTheGame) {
  EXPECT_EQ(NoGameStatusText(false, false, false), "Game Not Found");
  EXPECT_EQ(NoGameStatusText(false, false, true), "Game Not Found");
  EXPECT_EQ(NoGameStatusText(true, false, false), "Searching for game area");
  EXPECT_EQ(NoGameStatusText(true, false, true), "searching for game area");
  EXPECT_EQ(NoGameStatusText(true, true, false), std::nullopt);
}

}  // namespace
