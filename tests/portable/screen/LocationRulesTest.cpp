#include <gtest/gtest.h>

#include <string>

#include "screen/LocationRules.h"

namespace {

bool SameRegion(const ScreenRegion& a, const ScreenRegion& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TEST(SearchRegions, WalkThroughAllSevenWhileNotFoundAndStayOnTheBoxOnceFound) {
  const struct {
    int last;
    bool found;
    int next;
  } rows[] = {{0, false, 1}, {1, false, 2}, {5, false, 6}, {6, false, 7},
              {7, false, 1}, {2, true, 7},  {7, true, 7}};
  for (const auto& r : rows)
    EXPECT_EQ(NextSearchRegion(r.last, r.found), r.next) << r.last << (r.found ? " found" : "");
}

TEST(SearchRegions, CoverQuartersStripsAndTheBoxWithTruncatedHalves) {
  const ImagePoint match{400, 300};
  const struct {
    int region, width, height;
    ScreenRegion expected;
  } rows[] = {
      {1, 1024, 768, {0, 0, 512, 384}},     {2, 1024, 768, {512, 0, 1024, 384}},
      {3, 1024, 768, {0, 384, 512, 768}},   {4, 1024, 768, {512, 384, 1024, 768}},
      {5, 1024, 768, {482, 0, 542, 768}},   {6, 1024, 768, {0, 354, 1024, 414}},
      {7, 1024, 768, {375, 275, 425, 325}}, {1, 1023, 767, {0, 0, 511, 383}},
      {4, 1023, 767, {511, 383, 1023, 767}}, {5, 41, 41, {-10, 0, 50, 41}},
  };
  for (const auto& r : rows) {
    const ScreenRegion got = SearchRegionBounds(r.region, r.width, r.height, match);
    EXPECT_TRUE(SameRegion(got, r.expected))
        << "region " << r.region << " of " << r.width << "x" << r.height << ": " << got.left << ","
        << got.top << "-" << got.right << "," << got.bottom;
  }
}

TEST(ZoomReset, OnlyBrowserClassesAndTheEdgeFrameGetTheKey) {
  const struct {
    const char* className;
    ZoomWindowKind kind;
  } rows[] = {
      {"Chrome_WidgetWin_1", ZoomWindowKind::Browser},
      {"IEFrame", ZoomWindowKind::Browser},
      {"MozillaWindowClass", ZoomWindowKind::Browser},
      {"xChrome_WidgetWin_12", ZoomWindowKind::Browser},  // substrings count
      {"Chrome_WidgetWin_0", ZoomWindowKind::Other},
      {"mozillawindowclass", ZoomWindowKind::Other},      // case counts
      {"ApplicationFrameWindow", ZoomWindowKind::ApplicationFrame},
      {"KelvadiTestWindow", ZoomWindowKind::Other},
      {"", ZoomWindowKind::Other},
  };
  for (const auto& r : rows) EXPECT_EQ(ClassifyZoomWindow(r.className), r.kind) << r.className;
}

TEST(ZoomReset, FiresThreeSecondsAfterTheChangeInTheForegroundEvenAcrossTheTickWrap) {
  const struct {
    bool pending, foreground;
    std::uint32_t now, tick;
    bool due;
  } rows[] = {
      {true, true, 12999, 10000, false}, {true, true, 13000, 10000, true},
      {false, true, 20000, 10000, false}, {true, false, 20000, 10000, false},
      {true, true, 3000, 0, true},        {true, true, 0x00000BB7u, 0xFFFFFFFFu, true},
      {true, true, 0x00000BB6u, 0xFFFFFFFFu, false},
  };
  for (const auto& r : rows)
    EXPECT_EQ(ZoomResetDue(r.pending, r.foreground, r.now, r.tick), r.due)
        << r.now << " after " << r.tick;
}

// The pending flag is cleared once the keys were sent, or for a window that
// never gets them; a reset lost to the last look at the foreground is kept
// and tried again.
TEST(ZoomReset, OnlyAResetLostToTheForegroundIsTriedAgain) {
  using K = ZoomWindowKind;
  using A = ZoomResetAction;
  const struct {
    const char* name;
    bool mayGetKeys;
    K kind;
    bool holdsEdge, foreground;
    A action;
  } rows[] = {
      {"a browser in front", true, K::Browser, false, true, A::SendKeys},
      {"a browser that left the front", true, K::Browser, false, false, A::TryAgain},
      {"the Edge frame in front", true, K::ApplicationFrame, true, true, A::SendKeys},
      {"the Edge frame that left the front", true, K::ApplicationFrame, true, false, A::TryAgain},
      {"another application frame", true, K::ApplicationFrame, false, true, A::Drop},
      {"another application frame, not in front", true, K::ApplicationFrame, false, false, A::Drop},
      {"another class", true, K::Other, false, true, A::Drop},
      {"another class, not in front", true, K::Other, false, false, A::Drop},
      {"a browser titled for another program", false, K::Browser, false, true, A::Drop},
      {"the same, not in front", false, K::Browser, false, false, A::Drop},
  };
  for (const auto& r : rows)
    EXPECT_EQ(DecideZoomReset(r.mayGetKeys, r.kind, r.holdsEdge, r.foreground), r.action) << r.name;
}

TEST(LeftThird, EndsJustBeforeATruncatedThirdOfTheWidth) {
  EXPECT_TRUE(InLeftThird(340, 1024));
  EXPECT_FALSE(InLeftThird(341, 1024));  // 1024 / 3 = 341
  EXPECT_FALSE(InLeftThird(341, 1025));
  EXPECT_TRUE(InLeftThird(341, 1026));
}

}  // namespace

namespace {

TEST(ZoomReset, KeysOnlyForAWindowTitledForTheGameOrThatHeldIt) {
  const struct {
    const char* title;
    bool foundThere, mayGetKeys;
  } rows[] = {
      {"Super Dominoes - Pogo.com - Chromium", false, true},
      {"super DOMINOES", false, true},
      {"dominoe", false, false},
      {"Visual Studio Code", false, false},
      {"Visual Studio Code", true, true},
      {"", false, false},
  };
  for (const auto& r : rows)
    EXPECT_EQ(MayGetZoomKeys(r.title, r.foundThere), r.mayGetKeys) << r.title << " " << r.foundThere;
}

// A 1920 x 1200 screen: the anchor may come no nearer to an edge than the
// extent of the places read and clicked around it.
TEST(GameArea, OnTheScreenOnlyWhenEveryPlaceReadOrClickedIs) {
  const MonitorLayout screen({{0, 0, 1919, 1199}});
  const int left = -GAME_EXTENT.left, top = -GAME_EXTENT.top;
  const int right = 1919 - GAME_EXTENT.right, bottom = 1199 - GAME_EXTENT.bottom;
  const struct {
    const char* name;
    ImagePoint anchor;
    bool onScreen;
  } rows[] = {
      {"in the middle", {960, 600}, true},
      {"at the left limit", {left, 600}, true},
      {"one past the left", {left - 1, 600}, false},
      {"at the top limit", {960, top}, true},
      {"one past the top", {960, top - 1}, false},
      {"at the right limit", {right, 600}, true},
      {"one past the right", {right + 1, 600}, false},
      {"at the bottom limit", {960, bottom}, true},
      {"one past the bottom", {960, bottom + 1}, false},
  };
  for (const auto& r : rows) EXPECT_EQ(GameAreaOnScreen(r.anchor, screen), r.onScreen) << r.name;
}

// With monitors of different sizes, or set off from one another, parts of
// the virtual screen lie on no monitor: a game reaching there is off the
// screen, though it lies within the rectangle around every monitor. Across
// the seam of two monitors that both show it, it is on the screen.
TEST(GameArea, OnTheScreenMeansOnTheMonitors) {
  const MonitorLayout single({{0, 0, 1919, 1079}});
  // A taller second monitor right of the primary: below the primary's
  // bottom, left of x = 1920, lies no monitor.
  const MonitorLayout taller({{0, 0, 1919, 1079}, {1920, 0, 4479, 1439}});
  // A monitor left of and above the primary: nothing lies above the
  // primary, nor below that monitor.
  const MonitorLayout leftAbove({{0, 0, 1919, 1079}, {-1600, -400, -1, 499}});
  const int width = GAME_EXTENT.right - GAME_EXTENT.left, height = GAME_EXTENT.bottom - GAME_EXTENT.top;
  const struct {
    const char* name;
    const MonitorLayout& screen;
    int left, top;  // the area's top-left corner on the screen
    bool onScreen;
  } rows[] = {
      {"one monitor, within it", single, 100, 100, true},
      {"one monitor, past its bottom", single, 100, 1080 - height, false},
      {"taller: on the primary", taller, 100, 1079 - height, true},
      {"taller: across the seam, where both show it", taller, 1920 - width / 2, 1079 - height, true},
      {"taller: across the seam, one row below the primary", taller, 1920 - width / 2, 1080 - height, false},
      {"taller: on the second, below the primary's bottom", taller, 1920, 1439 - height, true},
      {"taller: one column left of the second, below the primary", taller, 1919, 1439 - height, false},
      {"taller: past the second's bottom", taller, 2000, 1440 - height, false},
      {"left and above: on the left monitor", leftAbove, -1600, -400, true},
      {"left and above: across the seam, in the rows both show", leftAbove, -width / 2, 499 - height, true},
      {"left and above: across the seam, one row above the primary", leftAbove, -width / 2, -1, false},
      {"left and above: across the seam, one row below the left monitor", leftAbove, -width / 2, 500 - height, false},
      {"left and above: above the primary", leftAbove, 100, -height, false},
      {"left and above: below the left monitor", leftAbove, -1600, 600, false},
      {"left and above: on the primary", leftAbove, 0, 0, true},
  };
  for (const auto& r : rows)
    EXPECT_EQ(GameAreaOnScreen({r.left - GAME_EXTENT.left, r.top - GAME_EXTENT.top}, r.screen), r.onScreen)
        << r.name;
  EXPECT_FALSE(GameAreaOnScreen({960, 600}, MonitorLayout())) << "no monitor";
}

}  // namespace
