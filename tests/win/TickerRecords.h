#pragma once
// Writes ticker file records for tests: the local times between which a
// message shows, its seconds, its audience key and its text.
#include <cstdio>
#include <ctime>
#include <string>

// "M/D/YYYY h:mm AM" of the local time `offset` seconds from now.
inline std::string TimeLine(long offset) {
  const std::time_t t = std::time(nullptr) + offset;
  const std::tm local = *std::localtime(&t);
  const int hour12 = local.tm_hour % 12 == 0 ? 12 : local.tm_hour % 12;
  char line[64];
  snprintf(line, sizeof line, "%d/%d/%d %d:%02d %s", local.tm_mon + 1, local.tm_mday, local.tm_year + 1900,
           hour12, local.tm_min, local.tm_hour < 12 ? "AM" : "PM");
  return line;
}

inline std::string Record(int seconds, const std::string& key, const std::string& text, long from = -86400,
                          long to = 86400) {
  return TimeLine(from) + "\r\n" + TimeLine(to) + "\r\n" + std::to_string(seconds) + "\r\n" + key + "\r\n" +
         text + "\r\n";
}
