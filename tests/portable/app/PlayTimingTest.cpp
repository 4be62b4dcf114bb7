// Timer periods, the play-time limit, the auto-play clock and hold-to-stop.
#include <gtest/gtest.h>

#include <cmath>

#include "app/AppState.h"
#include "app/HoldToStop.h"
#include "app/PlayTimers.h"

namespace {

TEST(PlayTimers, ThePlayPeriodFollowsTheSpeed) {
  EXPECT_EQ(PlayPeriodMs(1), 700u);
  EXPECT_EQ(PlayPeriodMs(5), 1500u);
  EXPECT_EQ(PlayPeriodMs(10), 2500u);
}

TEST(PlayTimers, ThePlayTimeTable) {
  const unsigned hours[] = {1, 2, 4, 8, 16, 24};
  for (int t = 0; t < 6; ++t) {
    EXPECT_EQ(PlayTimeTimer(t), (PlayTimeAction{PlayTimeAction::Arm, hours[t] * 3600000u})) << t;
    EXPECT_TRUE(HasPlayTimeLimit(t));
  }
  EXPECT_EQ(PlayTimeTimer(6), (PlayTimeAction{PlayTimeAction::Kill, 0}));
  EXPECT_FALSE(HasPlayTimeLimit(6));
  EXPECT_EQ(PlayTimeTimer(7), PlayTimeAction{});
  EXPECT_EQ(PlayTimeTimer(-1), PlayTimeAction{});
}

TEST(PlayTimers, TheClockCountsHoursModuloADay) {
  const int64_t start = 1'700'000'000;
  struct Case {
    int64_t elapsed;
    const char* text;
  };
  const Case cases[] = {{0, "00:00:00"},       {1, "00:00:01"},          {59, "00:00:59"},
                        {3661, "01:01:01"},    {86399, "23:59:59"},      {86400, "00:00:00"},
                        {90061, "01:01:01"},   {-1, "23:59:59"}};
  for (const Case& c : cases) EXPECT_EQ(ClockText(start, start + c.elapsed), c.text) << c.elapsed;
}

class HoldToStop : public testing::Test {
 protected:
  // The cursor rests where the check last saw it move.
  void SetUp() override {
    ResetAppState();
    st_.HoldLastCursor = {100, 100};
  }
  // One play tick at `now` with the button held (or not) at `cursor`.
  bool Tick(uint32_t now, bool held, CursorPoint cursor = {100, 100}) {
    const float dx = static_cast<float>(cursor.x - st_.HoldLastCursor.x);
    const float dy = static_cast<float>(cursor.y - st_.HoldLastCursor.y);
    return HeldStillLongEnough(st_, held, cursor, std::sqrt(dx * dx + dy * dy), now);
  }
  AppState& st_ = g_AppState;
};

TEST_F(HoldToStop, AStillHoldStopsOnTheFirstTickThreeSecondsAfterTheButtonWasSeenUp) {
  EXPECT_FALSE(Tick(10'000, false));
  EXPECT_FALSE(Tick(11'500, true));
  EXPECT_FALSE(Tick(12'999, true));
  EXPECT_TRUE(Tick(13'000, true));
}

TEST_F(HoldToStop, TheFirstPlayTickOfTheProcessStartsTheCount) {
  EXPECT_FALSE(Tick(50'000, true));
  EXPECT_FALSE(Tick(52'999, true));
  EXPECT_TRUE(Tick(53'000, true));
}

TEST_F(HoldToStop, AMoveOfMoreThanFifteenPixelsRestartsTheCount) {
  Tick(0, false);
  Tick(100, true, {100, 100});
  EXPECT_FALSE(Tick(2'000, true, {115, 100}));  // exactly 15: still
  EXPECT_TRUE(Tick(3'000, true, {115, 100}));

  SetUp();
  Tick(0, false);
  Tick(100, true, {100, 100});
  EXPECT_FALSE(Tick(2'000, true, {115, 101}));  // 15 across and 1 down: moved
  EXPECT_FALSE(Tick(4'999, true, {115, 101}));
  EXPECT_TRUE(Tick(5'000, true, {115, 101}));
}

TEST_F(HoldToStop, ReleasingTheButtonRestartsTheCount) {
  Tick(0, false);
  Tick(1'000, true);
  Tick(2'900, false);
  EXPECT_FALSE(Tick(4'000, true));
  EXPECT_TRUE(Tick(5'900, true));
}

TEST_F(HoldToStop, TheTickCountMayWrap) {
  Tick(0xFFFFF800u, false);
  EXPECT_FALSE(Tick(0xFFFFFF00u, true));  // 1792 ms later
  EXPECT_TRUE(Tick(0x00000400u, true));   // 3072 ms later
}

}  // namespace
