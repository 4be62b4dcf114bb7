// The pixels on a monitor, against a pixel-by-pixel count over small
// layouts of the usual shapes.
#include <gtest/gtest.h>

#include <vector>

#include "screen/MonitorLayout.h"

namespace {

struct Layout {
  const char* name;
  std::vector<ScreenRegion> monitors;
};

// Layouts in small units, each a pixel here: the shapes matter, not the
// sizes.
const Layout kLayouts[] = {
    {"one monitor", {{0, 0, 19, 11}}},
    {"two of different heights", {{0, 0, 19, 11}, {20, 0, 45, 15}}},
    {"the taller one left, bottoms aligned", {{-26, -4, -1, 11}, {0, 0, 19, 11}}},
    {"one left of and above the primary", {{0, 0, 19, 11}, {-16, -4, -1, 4}}},
    {"one above the primary, set right", {{0, 0, 19, 11}, {7, -9, 22, -1}}},
    {"three in a row, the middle one taller", {{-10, 2, -1, 9}, {0, 0, 19, 11}, {20, 3, 29, 8}}},
    {"mirrored: twice the same monitor", {{0, 0, 19, 11}, {0, 0, 19, 11}}},
    {"overlapping", {{0, 0, 19, 11}, {10, 5, 29, 17}}},
    {"apart, a gap between", {{0, 0, 9, 9}, {15, 0, 24, 9}}},
    {"an empty rectangle among them", {{0, 0, 19, 11}, {30, 30, 29, 40}}},
};

bool OnAMonitor(const std::vector<ScreenRegion>& monitors, int x, int y) {
  for (const ScreenRegion& m : monitors)
    if (x >= m.left && x <= m.right && y >= m.top && y <= m.bottom) return true;
  return false;
}

constexpr ScreenRegion kAround{-30, -12, 50, 42};

TEST(MonitorLayout, PiecesHoldEveryPixelOnAMonitorOnce) {
  for (const Layout& l : kLayouts) {
    SCOPED_TRACE(l.name);
    const MonitorLayout layout(l.monitors);
    int wrong = 0;
    for (int y = kAround.top; y <= kAround.bottom; ++y)
      for (int x = kAround.left; x <= kAround.right; ++x) {
        int holding = 0;
        for (const ScreenRegion& p : layout.Pieces())
          holding += x >= p.left && x <= p.right && y >= p.top && y <= p.bottom;
        wrong += holding != (OnAMonitor(l.monitors, x, y) ? 1 : 0);
      }
    EXPECT_EQ(wrong, 0);
  }
}

// Every rectangle of a few sizes at every place around the layout: shown
// exactly when each of its pixels lies on a monitor.
TEST(MonitorLayout, ARegionIsShownWhenEachOfItsPixelsIs) {
  const struct {
    int width, height;
  } sizes[] = {{1, 1}, {3, 2}, {7, 5}, {12, 3}, {2, 14}, {26, 12}};
  for (const Layout& l : kLayouts) {
    SCOPED_TRACE(l.name);
    const MonitorLayout layout(l.monitors);
    int wrong = 0, shown = 0;
    for (const auto& size : sizes)
      for (int top = kAround.top; top <= kAround.bottom; ++top)
        for (int left = kAround.left; left <= kAround.right; ++left) {
          const ScreenRegion r{left, top, left + size.width - 1, top + size.height - 1};
          bool all = true;
          for (int y = r.top; y <= r.bottom && all; ++y)
            for (int x = r.left; x <= r.right && all; ++x) all = OnAMonitor(l.monitors, x, y);
          wrong += layout.Shows(r) != all;
          shown += all;
        }
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(shown, 0) << "no region lay on the monitors";
  }
}

TEST(MonitorLayout, SeenFromAnotherOriginAndWithoutMonitors) {
  const MonitorLayout layout({{0, 0, 19, 11}, {20, 0, 45, 15}});
  const MonitorLayout moved = layout.SeenFrom(100, -50);
  EXPECT_TRUE(moved.Shows({-80, 62, -60, 65}));   // (20, 12)-(40, 15): the taller one
  EXPECT_FALSE(moved.Shows({-81, 62, -60, 65}));  // one column more, below the other
  EXPECT_TRUE(layout.Shows({20, 12, 40, 15}));

  const MonitorLayout none;
  EXPECT_FALSE(none.Shows({0, 0, 0, 0}));
  EXPECT_TRUE(none.Pieces().empty());
  EXPECT_FALSE(MonitorLayout({{5, 5, 4, 9}}).Shows({5, 5, 5, 5})) << "an empty monitor";
  EXPECT_FALSE(layout.Shows({10, 10, 9, 10})) << "an empty region";
}

}  // namespace
