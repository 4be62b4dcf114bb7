#pragma once
// Fetches the ticker file into a new temporary file of the user's, reads it
// and deletes it again on every path (Win32).

#include <string>

// The file's bytes in `text`; false with the reason in `error`.
bool DownloadTickerFile(const std::string& url, std::string& text, std::string& error);
