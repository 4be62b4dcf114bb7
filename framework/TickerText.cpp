#include "framework/TickerText.h"

#include <algorithm>

namespace {

constexpr char kSeparator[] = " ... ";

// mktime of a local calendar time taken as standard time; -1 when it cannot
// be converted.
std::time_t ToTime(std::tm t) {
  t.tm_isdst = 0;
  return std::mktime(&t);
}

bool IsShownNow(const TickerRecord& r, std::time_t now) {
  const std::time_t end = ToTime(r.end);
  if (end == static_cast<std::time_t>(-1) || std::difftime(end, now) < 0) return false;
  // A start that cannot be converted counts as long past.
  const std::time_t start = ToTime(r.start);
  return start == static_cast<std::time_t>(-1) || std::difftime(now, start) >= 0;
}

}  // namespace

void BuildTickerText(const std::vector<TickerRecord>& records, const std::vector<std::string>& keys,
                     int elapsed, std::time_t now, std::string& out) {
  bool first = true;
  for (const TickerRecord& r : records) {
    if (elapsed >= r.seconds) continue;
    if (std::find(keys.begin(), keys.end(), r.key) == keys.end()) continue;
    if (!IsShownNow(r, now)) continue;
    if (!first) out += kSeparator;
    out += r.text;
    first = false;
  }
}

std::string TickerFrame(const std::string& text, size_t fit, size_t& scroll) {
  if (fit >= text.size()) return text;
  if (scroll >= text.size()) scroll = 0;
  std::string shown = text.substr(scroll);
  if (shown.size() < fit) shown += kSeparator + text;
  if (++scroll >= text.size()) scroll = 0;
  return shown;
}
