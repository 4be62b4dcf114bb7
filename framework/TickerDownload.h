#pragma once
// Fetches the ticker file into a new temporary file of the user's, reads it
// and deletes it again on every path (Win32).

#include <cstddef>
#include <string>

// A ticker file holds a few short lines: anything larger is not read at all,
// so no server can make the thread hold more than this.
constexpr size_t kMaxTickerFileBytes = 256 * 1024;

// The file's bytes in `text`; false with the reason in `error`.
bool DownloadTickerFile(const std::string& url, std::string& text, std::string& error);
