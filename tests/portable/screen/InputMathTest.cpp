#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "screen/InputMath.h"

namespace {

// A virtual desktop: the rectangle around every screen.
struct Desktop {
  const char* name;
  int left, top, width, height;
};

// Where the system puts an absolute move of n on a desktop axis from start,
// size pixels long: start + floor(n * size / 65536), stopped at the edges.
int Landing(int n, int start, int size) {
  const long long clamped = std::clamp(n, 0, 65535);
  return start + static_cast<int>(clamped * size / 65536);
}

TEST(InputMath, AbsoluteMovesScaleOverTheVirtualDesktop) {
  const Desktop single{"one 1920x1080 screen", 0, 0, 1920, 1080};
  const Desktop sideBySide{"a second screen right of the primary", 0, 0, 3840, 1080};
  const Desktop leftOf{"a 1280 wide screen left of the primary", -1280, 0, 3200, 1080};
  const Desktop above{"a 1200 high screen above the primary", 0, -1200, 1920, 2280};
  const struct {
    const Desktop& desktop;
    int x, y, dx, dy;
  } rows[] = {
      {single, 960, 540, 32768, 32768},
      {single, 1919, 1079, 65502, 65476},  // the last pixels, well inside 0-65535
      {single, 0, 0, 0, 0},
      {single, 1, 1, 35, 61},
      {single, -1, 1080, -34, 65536},  // off the desktop: the system stops it at the edge
      {sideBySide, 1920, 0, 32768, 0},
      {sideBySide, 3839, 1079, 65519, 65476},
      {leftOf, -1280, 540, 0, 32768},
      {leftOf, -1, 0, 26194, 0},
      {leftOf, 0, 0, 26215, 0},
      {leftOf, 1919, 0, 65516, 0},
      {above, 0, -1200, 0, 0},
      {above, 0, -600, 0, 17247},
      {above, 0, 0, 0, 34493},
      {above, 0, 1079, 0, 65508},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.desktop.name << ": " << r.x << "," << r.y);
    EXPECT_EQ(NormalisedMouseCoordinate(r.x, r.desktop.left, r.desktop.width), r.dx);
    EXPECT_EQ(NormalisedMouseCoordinate(r.y, r.desktop.top, r.desktop.height), r.dy);
  }
}

// Every column and row of a desktop comes back as itself under the system's
// mapping: a press is made only with the pointer on its point, so a pixel
// the pointer cannot reach can never be clicked. Axes of single screens and
// of several side by side or stacked, some starting left of or above the
// primary screen.
TEST(InputMath, EveryPixelOfTheDesktopIsReachedExactly) {
  const struct {
    int start, size;
  } axes[] = {
      {0, 640},      {0, 768},       {0, 800},      {0, 1024},      {0, 1050},
      {0, 1080},     {0, 1200},      {0, 1280},     {0, 1366},      {0, 1440},
      {0, 1600},     {0, 1920},      {0, 2160},     {0, 2560},      {0, 2880},
      {0, 3440},     {0, 3840},      {0, 4320},     {0, 5120},      {0, 7680},
      {-1280, 3200}, {-1920, 3840},  {-1200, 2280}, {-2160, 3240},  {-2560, 7680},
      {-3840, 7680}, {-1080, 3000},  {-641, 1281},  {0, 641},       {0, 7679},
  };
  for (const auto& axis : axes) {
    SCOPED_TRACE(testing::Message() << "from " << axis.start << ", " << axis.size << " long");
    int missed = 0, firstMissed = 0;
    for (int value = axis.start; value < axis.start + axis.size; ++value) {
      const int n = NormalisedMouseCoordinate(value, axis.start, axis.size);
      if (n >= 0 && n <= 65535 && Landing(n, axis.start, axis.size) == value) continue;
      if (missed++ == 0) firstMissed = value;
    }
    EXPECT_EQ(missed, 0) << "first missed at " << firstMissed;
  }
}

TEST(InputMath, DegenerateDesktopsAndExtremeCoordinates) {
  EXPECT_EQ(NormalisedMouseCoordinate(5, 0, 0), 0);
  EXPECT_EQ(NormalisedMouseCoordinate(5, 0, -3), 0);
  EXPECT_EQ(NormalisedMouseCoordinate(0, 0, 1), 0);
  EXPECT_EQ(NormalisedMouseCoordinate(INT_MAX, 0, 2), INT_MAX);
  EXPECT_EQ(NormalisedMouseCoordinate(INT_MIN, INT_MAX, 2), INT_MIN);
  EXPECT_EQ(NormalisedMouseCoordinate(INT_MAX, INT_MIN, 65536), INT_MAX);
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
