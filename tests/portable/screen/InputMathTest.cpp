#include <gtest/gtest.h>

#include <climits>

#include "screen/InputMath.h"

namespace {

// A virtual desktop: the rectangle around every screen.
struct Desktop {
  const char* name;
  int left, top, width, height;
};

TEST(InputMath, AbsoluteMovesScaleOverTheVirtualDesktopTruncated) {
  const Desktop single{"one 1920x1080 screen", 0, 0, 1920, 1080};
  const Desktop sideBySide{"a second screen right of the primary", 0, 0, 3840, 1080};
  const Desktop leftOf{"a 1280 wide screen left of the primary", -1280, 0, 3200, 1080};
  const Desktop above{"a 1200 high screen above the primary", 0, -1200, 1920, 2280};
  const struct {
    const Desktop& desktop;
    int x, y, dx, dy;
  } rows[] = {
      {single, 960, 540, 32784, 32797},  // the primary screen's own scale
      {single, 1919, 1079, 65535, 65535},
      {single, 0, 0, 0, 0},
      {single, 1, 1, 34, 60},
      {single, -1, 1080, -34, 65595},  // off the desktop: the system clamps it
      {sideBySide, 1920, 0, 32776, 0},
      {sideBySide, 3839, 1079, 65535, 65535},
      {leftOf, -1280, 540, 0, 32797},
      {leftOf, -1, 0, 26201, 0},
      {leftOf, 0, 0, 26222, 0},
      {leftOf, 1919, 0, 65535, 0},
      {above, 0, -1200, 0, 0},
      {above, 0, -600, 0, 17253},
      {above, 0, 0, 0, 34507},
      {above, 0, 1079, 0, 65535},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.desktop.name << ": " << r.x << "," << r.y);
    EXPECT_EQ(NormalisedMouseCoordinate(r.x, r.desktop.left, r.desktop.width), r.dx);
    EXPECT_EQ(NormalisedMouseCoordinate(r.y, r.desktop.top, r.desktop.height), r.dy);
  }
}

TEST(InputMath, DegenerateDesktopsAndExtremeCoordinates) {
  EXPECT_EQ(NormalisedMouseCoordinate(5, 0, 1), 0);
  EXPECT_EQ(NormalisedMouseCoordinate(5, 0, 0), 0);
  EXPECT_EQ(NormalisedMouseCoordinate(INT_MAX, 0, 2), INT_MAX);
  EXPECT_EQ(NormalisedMouseCoordinate(INT_MIN, INT_MAX, 2), INT_MIN);
}

TEST(InputMath, PrimaryRoleFollowsTheButtonSwap) {
  const struct {
    int button;
    bool swapped;
    std::uint32_t down, up;
    bool left;
  } rows[] = {
      {BUTTON_PRIMARY, false, MOUSE_LEFT_DOWN, MOUSE_LEFT_UP, true},
      {BUTTON_PRIMARY, true, MOUSE_RIGHT_DOWN, MOUSE_RIGHT_UP, false},
      {BUTTON_SECONDARY, false, MOUSE_RIGHT_DOWN, MOUSE_RIGHT_UP, false},
      {BUTTON_SECONDARY, true, MOUSE_LEFT_DOWN, MOUSE_LEFT_UP, true},
      {BUTTON_MIDDLE, false, MOUSE_MIDDLE_DOWN, MOUSE_MIDDLE_UP, false},
      {BUTTON_MIDDLE, true, MOUSE_MIDDLE_DOWN, MOUSE_MIDDLE_UP, true},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << "button " << r.button << " swapped " << r.swapped);
    const ButtonFlags flags = ClickButtonFlags(r.button, r.swapped);
    EXPECT_EQ(flags.down, r.down);
    EXPECT_EQ(flags.up, r.up);
    // The held-button test reads any role but 0 as the secondary button.
    EXPECT_EQ(RoleIsLeftButton(r.button, r.swapped), r.left);
  }
}

}  // namespace
