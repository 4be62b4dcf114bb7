#pragma once
// Fetches the ticker file into memory (Win32), within a size and a time
// limit, so that no server can fill the memory or hold the ticker thread.

#include <windows.h>

#include <cstddef>
#include <string>

// A ticker file holds a few short lines: anything larger is not read at all.
constexpr size_t kMaxTickerFileBytes = 256 * 1024;
// How long a download may take, from the connection to the last byte.
constexpr DWORD kTickerDownloadMs = 20000;

// The file's bytes in `text`; false with the reason in `error` and nothing in
// `text`. Always fetched anew from the server, never from a cache.
bool DownloadTickerFile(const std::string& url, std::string& text, std::string& error,
                        DWORD timeLimitMs = kTickerDownloadMs);
