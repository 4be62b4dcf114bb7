#include <gtest/gtest.h>

#include "framework/Settings.h"

namespace {

TEST(Settings, DefaultsBeforeAnyLoadAndAfterReset) {
  Settings.PlaySpeed = 9;
  Settings.AlwaysHint = false;
  Settings.SoundFile = "other.wav";
  ResetSettings();
  const SettingGlobals& s = Settings;
  EXPECT_EQ(s.PlaySpeed, 5);
  EXPECT_TRUE(s.AlwaysHint);
  EXPECT_FALSE(s.MinimizeToTray);
  EXPECT_TRUE(s.AlwaysOnTop);
  EXPECT_TRUE(s.AlwaysPlayAgain);
  EXPECT_EQ(s.PlayTime, 6);
  EXPECT_TRUE(s.JoiningPlayer);
  EXPECT_TRUE(s.MissingPlayer);
  EXPECT_FALSE(s.TimeExpired);
  EXPECT_FALSE(s.PlaySoundOnStart);
  EXPECT_EQ(s.SoundFile, "Tavrix.wav");
}

struct FixUpRow {
  int speed, time;
  bool playAgain;
  int wantSpeed;
  bool wantPlayAgain;
};

TEST(Settings, FixUpsCorrectSpeedAndForcePlayAgainUnderATimeLimit) {
  const FixUpRow rows[] = {
      {0, 6, false, 5, false},   {11, 6, false, 5, false}, {-3, 6, true, 5, true},
      {1, 6, true, 1, true},     {10, 6, true, 10, true},  {3, 3, false, 3, true},
      {3, 0, false, 3, true},    {3, 5, false, 3, true},   {3, -1, false, 3, true},
      {3, 6, false, 3, false},   {3, 7, false, 3, false},  {3, 99, false, 3, false},
  };
  for (const FixUpRow& r : rows) {
    SCOPED_TRACE(testing::Message() << "speed " << r.speed << " time " << r.time << " again "
                                    << r.playAgain);
    SettingGlobals s;
    s.PlaySpeed = r.speed;
    s.PlayTime = r.time;
    s.AlwaysPlayAgain = r.playAgain;
    ApplySettingFixUps(s);
    EXPECT_EQ(s.PlaySpeed, r.wantSpeed);
    EXPECT_EQ(s.PlayTime, r.time);  // never corrected
    EXPECT_EQ(s.AlwaysPlayAgain, r.wantPlayAgain);
  }
}

}  // namespace
