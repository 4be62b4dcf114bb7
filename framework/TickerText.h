#pragma once
// What the ticker shows: the announcements valid now and the scrolled part of
// the text drawn at each paint. Portable: no platform headers.

#include <cstddef>
#include <ctime>
#include <string>
#include <vector>

#include "framework/TickerFile.h"

// Appends to `out` the texts of the records whose key is one of `keys` (case
// matters), whose start and end (local times, both ends inclusive) hold `now`,
// and which are shown for more than `elapsed` seconds; joined by " ... ".
void BuildTickerText(const std::vector<TickerRecord>& records, const std::vector<std::string>& keys,
                     int elapsed, std::time_t now, std::string& out);

// The text to draw at one paint when only `fit` leading characters of `text`
// fit in the strip: a text that fits stands still; a longer one is shown from
// `scroll` on, followed by " ... " and its beginning, and `scroll` moves on
// one character (back to 0 past the end, also when the text got shorter).
std::string TickerFrame(const std::string& text, size_t fit, size_t& scroll);
