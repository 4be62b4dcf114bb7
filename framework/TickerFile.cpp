#include "framework/TickerFile.h"

#include <climits>
#include <cstdint>

namespace {

int ClampToInt(int64_t v) {
  return v < INT_MIN ? INT_MIN : v > INT_MAX ? INT_MAX : static_cast<int>(v);
}

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Reads a decimal integer at `pos` the way "%d" does (leading white space, an
// optional sign, at least one digit), saturating instead of overflowing.
// Leaves `pos` after the number; false, with `pos` unchanged, when none is there.
bool ReadInt(std::string_view s, size_t& pos, int& value) {
  size_t i = pos;
  while (i < s.size() && IsSpace(s[i])) ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  if (i >= s.size() || s[i] < '0' || s[i] > '9') return false;
  int64_t v = 0;
  for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
    if (v <= INT64_C(1) << 40) v = v * 10 + (s[i] - '0');
  }
  value = ClampToInt(negative ? -v : v);
  pos = i;
  return true;
}

// Reads "%d<sep>%d<sep>..." into `out` in turn, stopping at the first mismatch
// like sscanf; fields after it keep their values.
void ReadSeparated(std::string_view s, size_t pos, char sep, int* const* out, size_t count) {
  for (size_t n = 0; n < count; ++n) {
    if (n > 0) {
      if (pos >= s.size() || s[pos] != sep) return;
      ++pos;
    }
    if (!ReadInt(s, pos, *out[n])) return;
  }
}

int ReadSeconds(std::string_view line) {
  size_t pos = 0;
  int value = 0;
  return ReadInt(line, pos, value) ? value : 0;
}

}  // namespace

bool ParseTickerTime(std::string_view line, std::tm& out) {
  int month = 0, day = 0, year = 0;
  int* const date[] = {&month, &day, &year};
  ReadSeparated(line, 0, '/', date, 3);

  size_t at = line.find(' ');
  if (at == std::string_view::npos) at = line.find('-');
  if (at == std::string_view::npos) return false;
  while (at < line.size() && (line[at] == ' ' || line[at] == '-')) ++at;
  int hour = 0, minute = 0;
  int* const clock[] = {&hour, &minute};
  ReadSeparated(line, at, ':', clock, 2);

  // 12 AM is midnight and 12 PM is noon; other PM hours move on by 12.
  const size_t m = line.find('M', at);
  if (m != std::string_view::npos && m > 0) {
    if (line[m - 1] == 'P' && hour != 12) hour = ClampToInt(int64_t{hour} + 12);
    if (line[m - 1] == 'A' && hour == 12) hour = 0;
  }

  out = std::tm{};
  out.tm_year = ClampToInt(int64_t{year} - 1900);
  out.tm_mon = ClampToInt(int64_t{month} - 1);
  out.tm_mday = day;
  out.tm_hour = hour;
  out.tm_min = minute;
  return true;
}

bool ParseTickerFile(std::string_view text, std::vector<TickerRecord>& records) {
  records.clear();
  text = text.substr(0, text.find('\0'));

  TickerRecord record;
  int field = 0;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t stop = text.find_first_of("\r\n", pos);
    if (stop == std::string_view::npos) stop = text.size();
    const std::string_view line = text.substr(pos, stop - pos);
    pos = stop + 1;
    if (line.empty()) continue;

    switch (field) {
      case 0:
        if (!ParseTickerTime(line, record.start)) return false;
        break;
      case 1:
        if (!ParseTickerTime(line, record.end)) return false;
        break;
      case 2:
        record.seconds = ReadSeconds(line);
        break;
      case 3:
        record.key = std::string(line);
        break;
      default:
        record.text = std::string(line);
        records.push_back(std::move(record));
        record = TickerRecord{};
        break;
    }
    field = (field + 1) % 5;
  }
  return true;
}
