#include "app/PlayTimers.h"

#include <cstdio>

unsigned PlayPeriodMs(int playSpeed) { return static_cast<unsigned>(playSpeed * 200 + 500); }

PlayTimeAction PlayTimeTimer(int playTime) {
  constexpr unsigned kHourMs = 3600000;
  constexpr unsigned kHours[] = {1, 2, 4, 8, 16, 24};
  if (playTime >= 0 && playTime < 6) return {PlayTimeAction::Arm, kHours[playTime] * kHourMs};
  if (playTime == 6) return {PlayTimeAction::Kill, 0};
  return {};
}

std::string ClockText(int64_t startSeconds, int64_t nowSeconds) {
  constexpr int64_t kDay = 24 * 3600;
  const int64_t span = ((nowSeconds - startSeconds) % kDay + kDay) % kDay;
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(span / 3600),
                static_cast<int>(span / 60 % 60), static_cast<int>(span % 60));
  return text;
}
