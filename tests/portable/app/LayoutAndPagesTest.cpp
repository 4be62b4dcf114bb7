// The main dialog's size for the screen's DPI, Collapse, the ticker's place
// and the room pages.
#include <gtest/gtest.h>

#include "app/RoomPages.h"
#include "app/WindowLayout.h"

namespace {

TEST(WindowLayout, TheWindowSizeForEachDpi) {
  struct Case {
    int dpi;
    std::optional<PixelSize> size;
  };
  const Case cases[] = {
      {72, std::nullopt},        {96, std::nullopt},        {97, PixelSize{233, 387}},
      {120, PixelSize{233, 387}}, {121, PixelSize{233, 396}}, {144, PixelSize{233, 396}},
      {145, PixelSize{233, 455}}, {192, PixelSize{233, 455}},
  };
  for (const Case& c : cases) EXPECT_EQ(HighDpiWindowSize(c.dpi, 227, 328), c.size) << c.dpi;
}

TEST(WindowLayout, TheDpiIsTheMeanOfTheAxesRoundedDown) {
  EXPECT_EQ(AverageDpi(96, 96), 96);
  EXPECT_EQ(AverageDpi(96, 97), 96);
  EXPECT_EQ(AverageDpi(120, 144), 132);
}

TEST(WindowLayout, CollapseAndExpandUndoEachOther) {
  const CollapseStep collapse = ToggleCollapse(true);
  EXPECT_EQ(collapse.dy, -232);
  EXPECT_FALSE(collapse.expanded);
  EXPECT_STREQ(collapse.caption, "Expand");
  const CollapseStep expand = ToggleCollapse(collapse.expanded);
  EXPECT_EQ(expand.dy, 232);
  EXPECT_TRUE(expand.expanded);
  EXPECT_STREQ(expand.caption, "Collapse");
}

TEST(WindowLayout, TheTickerSitsAtTheBottomRight) {
  EXPECT_EQ(TickerPlace(227, 328), (PixelRect{152, 311, 71, 14}));
}

TEST(RoomPages, EachRoomHasItsTabOnTheGameSite) {
  for (const char* room : {"social", "beginner", "intermediate", "advanced", "expert", "master"}) {
    EXPECT_EQ(RoomPageUrl(room), std::string("https://www.pogo.com/games/superdominoes?tab=") + room);
  }
}

}  // namespace
