#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "screen/ClickSequence.h"
#include "tests/support/InputEvents.h"

namespace {

// Records what a click does; the guard refuses the presses numbered in
// `refused` (1 = the first), as when a window arrived over the point just
// before that press. The hold after a press is recorded as "hold" when it
// lies within 8-15 ms.
class ClickRecorder : public ClickActions {
 public:
  Events events;
  std::vector<int> refused;

  void SaveCursor() override { events.push_back("save"); }
  void MoveToPoint() override { events.push_back("move"); }
  void RestoreCursor() override { events.push_back("restore"); }
  bool PressButtons(std::uint32_t flags) override {
    const bool ok = std::find(refused.begin(), refused.end(), ++presses_) == refused.end();
    events.push_back(std::string(ok ? "" : "refused ") + ButtonEvent(flags));
    held_ = ok;
    return ok;
  }
  void ReleaseButtons(std::uint32_t flags) override { events.push_back(ButtonEvent(flags)); }
  void Sleep(unsigned ms) override {
    events.push_back(held_ && ms >= 8 && ms <= 15 ? "hold" : "sleep " + std::to_string(ms));
    held_ = false;
  }

 private:
  int presses_ = 0;
  bool held_ = false;
};

// Each press comes after the pointer reached the point and after the
// pre-delay, so the guard's look (made with the press) sees what lies under
// the pointer then; the second press of a double click is looked at again.
// A refused press sends no button, and the pointer still goes back.
TEST(ClickSteps, EachPressIsLookedAtWithThePointerAlreadyThere) {
  const struct {
    const char* name;
    bool doubleClick, restore;
    std::vector<int> refused;
    bool clicked;
    Events events;
  } rows[] = {
      {"a click", false, true, {}, true,
       {"save", "move", "sleep 40", "left down", "hold", "left up", "sleep 20", "restore"}},
      {"a click left where it was made", false, false, {}, true,
       {"move", "sleep 40", "left down", "hold", "left up"}},
      {"a double click", true, true, {}, true,
       {"save", "move", "sleep 40", "left down", "hold", "left up", "sleep 10", "left down", "hold",
        "left up", "sleep 20", "restore"}},
      {"a window arrived during the pre-delay", true, true, {1}, false,
       {"save", "move", "sleep 40", "refused left down", "sleep 20", "restore"}},
      {"a window arrived between the two clicks", true, true, {2}, false,
       {"save", "move", "sleep 40", "left down", "hold", "left up", "sleep 10", "refused left down",
        "sleep 20", "restore"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    ClickRecorder r;
    r.refused = row.refused;
    ClickPlan plan;
    plan.doubleClick = row.doubleClick;
    plan.restoreCursor = row.restore;
    plan.restoreDelay = 20;
    plan.preDelay = 40;
    EXPECT_EQ(PerformClick(r, plan), row.clicked);
    EXPECT_EQ(r.events, row.events);
  }
}

TEST(ClickSteps, TheButtonsOfThePlanArePressedAndTheHoldVaries) {
  ClickRecorder r;
  ClickPlan plan;
  plan.buttons = {MOUSE_RIGHT_DOWN, MOUSE_RIGHT_UP};
  EXPECT_TRUE(PerformClick(r, plan));
  EXPECT_EQ(r.events, (Events{"move", "sleep 0", "right down", "hold", "right up"}));
  bool seen[16] = {};
  for (int i = 0; i < 400; ++i) {
    const unsigned hold = ClickHoldTime();
    ASSERT_GE(hold, 8u);
    ASSERT_LE(hold, 15u);
    seen[hold] = true;
  }
  EXPECT_TRUE(seen[8] && seen[15]) << "the hold takes its whole range";
}

}  // namespace
