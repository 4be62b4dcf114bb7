#pragma once
// The main dialog's timers: ids, periods, the play-time limit and the
// auto-play clock's text. Portable.
#include <cstdint>
#include <string>

enum PlayTimerId : unsigned {
  IDT_HIDE_TO_TRAY = 103,
  IDT_WATCH_GAME = 104,
  IDT_PLAY = 105,
  IDT_PLAY_TIME = 106,
  IDT_CLOCK = 107,
  IDT_CLOCK_DELAY = 108,
};

inline constexpr unsigned kHideToTrayMs = 100;
inline constexpr unsigned kWatchMs = 500;
inline constexpr unsigned kWatchAfterHintMs = 2000;
inline constexpr unsigned kClockMs = 1000;
inline constexpr unsigned kClockDelayMs = 60000;
inline constexpr unsigned kActivateWaitMs = 5000;

// The play step's period: PlaySpeed x 200 + 500 ms.
unsigned PlayPeriodMs(int playSpeed);

// What switching auto-play on does to the play-time timer.
struct PlayTimeAction {
  enum Kind { Arm, Kill, Nothing } kind = Nothing;
  unsigned ms = 0;  // for Arm
  friend bool operator==(const PlayTimeAction&, const PlayTimeAction&) = default;
};
// 0-5: 1, 2, 4, 8, 16, 24 hours; 6 ("Never Stop"): kill; other: nothing.
PlayTimeAction PlayTimeTimer(int playTime);
// A time limit is chosen.
inline bool HasPlayTimeLimit(int playTime) { return playTime < 6; }

// The clock: the span from the start to now as a time of day, "%H:%M:%S",
// hours modulo 24. Times in seconds of local time.
std::string ClockText(int64_t startSeconds, int64_t nowSeconds);
