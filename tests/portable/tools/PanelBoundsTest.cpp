// The probe reads a panel slot only when it lies whole in the captured client
// area.
#include "tools/probe/PanelBounds.h"

#include <gtest/gtest.h>

namespace {

TEST(PanelBoundsTest, ASlotFitsOnlyWhenItLiesWholeInThePicture) {
  // A client area with room for the panel, the same 232 pixels lower as
  // Collapse makes it, and others; the games slot placed as the panel does.
  constexpr long kW = 227, kH = 343;
  const auto games = [](long w, long h) { return SlotBounds{w - 215, h - 138, w - 116, h - 125}; };
  const struct {
    SlotBounds slot;
    long w, h;
    bool fits;
    const char* what;
  } cases[] = {
      {games(kW, kH), kW, kH, true, "expanded"},
      {games(kW, kH - 232), kW, kH - 232, false, "collapsed: above the top"},
      {games(kW, 138), kW, 138, true, "just tall enough"},
      {games(kW, 137), kW, 137, false, "one row short"},
      {games(214, kH), 214, kH, false, "too narrow: past the left edge"},
      {{0, 0, kW, kH}, kW, kH, true, "the whole picture"},
      {{0, 0, kW + 1, kH}, kW, kH, false, "past the right edge"},
      {{0, 0, kW, kH + 1}, kW, kH, false, "past the bottom"},
      {{5, 5, 5, 10}, kW, kH, false, "no width"},
      {{5, 10, 9, 5}, kW, kH, false, "upside down"},
      {{0, 0, 1, 1}, 0, 0, false, "an empty picture"},
  };
  for (const auto& c : cases) EXPECT_EQ(SlotFits(c.slot, c.w, c.h), c.fits) << c.what;
}

}  // namespace
