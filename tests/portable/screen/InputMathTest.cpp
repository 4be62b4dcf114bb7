#include <gtest/gtest.h>

#include <climits>

#include "screen/InputMath.h"

namespace {

TEST(InputMath, AbsoluteMovesScaleToTheFullRangeTruncated) {
  const struct {
    int value, screen, expected;
  } rows[] = {
      {960, 1920, 32784}, {1919, 1920, 65535}, {0, 1920, 0},      {540, 1080, 32797},
      {1, 1920, 34},      {-10, 1920, -341},   {5, 1, 0},         {5, 0, 0},
      {INT_MAX, 2, INT_MAX},
  };
  for (const auto& r : rows)
    EXPECT_EQ(NormalisedMouseCoordinate(r.value, r.screen), r.expected)
        << r.value << " on " << r.screen;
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
