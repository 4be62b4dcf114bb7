#pragma once
// The ticker file: five lines per announcement (start time, end time, seconds
// shown, audience key, text). Portable: no platform headers.

#include <ctime>
#include <string>
#include <string_view>
#include <vector>

struct TickerRecord {
  std::tm start{};  // local calendar time, seconds 0
  std::tm end{};
  int seconds = 0;  // how long it is shown, counted from the ticker window's creation
  std::string key;
  std::string text;
};

// Empties `records`, then appends every complete record of `text` (read up to
// its first zero byte). Returns false when a time line holds neither a blank
// nor a '-': parsing stops there and the records found before it stay.
bool ParseTickerFile(std::string_view text, std::vector<TickerRecord>& records);

// One time line, such as "6/15/2019 9:30 AM"; false when it has no blank and no '-'.
bool ParseTickerTime(std::string_view line, std::tm& out);
