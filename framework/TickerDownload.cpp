#include "framework/TickerDownload.h"

#include <wininet.h>

#include <algorithm>
#include <cstdlib>

namespace {

class InternetHandle {
 public:
  explicit InternetHandle(HINTERNET h) : h_(h) {}
  ~InternetHandle() {
    if (h_) InternetCloseHandle(h_);
  }
  InternetHandle(const InternetHandle&) = delete;
  InternetHandle& operator=(const InternetHandle&) = delete;
  HINTERNET get() const { return h_; }

 private:
  HINTERNET h_;
};

bool Fail(std::string& text, std::string& error, const char* why) {
  text.clear();
  error = why;
  return false;
}

// The answer's HTTP status, or 0 when it has none.
DWORD StatusCode(HINTERNET request) {
  DWORD status = 0, size = sizeof status;
  if (!HttpQueryInfoA(request, HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status, &size, nullptr))
    return 0;
  return status;
}

// The length the server announces, or -1 when it announces none.
long long ContentLength(HINTERNET request) {
  char value[32] = {};
  DWORD size = sizeof value;
  if (!HttpQueryInfoA(request, HTTP_QUERY_CONTENT_LENGTH, value, &size, nullptr)) return -1;
  return std::strtoll(value, nullptr, 10);
}

}  // namespace

bool DownloadTickerFile(const std::string& url, std::string& text, std::string& error, DWORD timeLimitMs) {
  constexpr const char* kFailed = "Failed to download ticker file";
  constexpr const char* kTooLarge = "Ticker file is too large";
  text.clear();
  const DWORD start = GetTickCount();
  // Without the cache entry the file is fetched anew.
  DeleteUrlCacheEntryA(url.c_str());
  const InternetHandle session(InternetOpenA("Kelvadi", INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0));
  if (!session.get()) return Fail(text, error, kFailed);
  // Each wait of the connection is bounded by the time limit; the loop below
  // bounds the whole.
  for (DWORD option : {INTERNET_OPTION_CONNECT_TIMEOUT, INTERNET_OPTION_SEND_TIMEOUT, INTERNET_OPTION_RECEIVE_TIMEOUT})
    InternetSetOptionA(session.get(), option, &timeLimitMs, sizeof timeLimitMs);
  const InternetHandle request(InternetOpenUrlA(
      session.get(), url.c_str(), nullptr, 0,
      INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE | INTERNET_FLAG_PRAGMA_NOCACHE | INTERNET_FLAG_NO_UI |
          INTERNET_FLAG_NO_COOKIES,
      0));
  // An error page is no ticker file.
  if (!request.get() || StatusCode(request.get()) != HTTP_STATUS_OK) return Fail(text, error, kFailed);
  if (ContentLength(request.get()) > static_cast<long long>(kMaxTickerFileBytes))
    return Fail(text, error, kTooLarge);

  char buffer[4096];
  for (;;) {
    if (GetTickCount() - start >= timeLimitMs) return Fail(text, error, kFailed);
    // Waits for the next bytes, then reads only what has arrived, so that a
    // slow server cannot keep one read going past the time limit.
    DWORD available = 0;
    if (!InternetQueryDataAvailable(request.get(), &available, 0, 0)) return Fail(text, error, kFailed);
    if (available == 0) return true;  // the whole file
    DWORD got = 0;
    if (!InternetReadFile(request.get(), buffer, std::min<DWORD>(available, sizeof buffer), &got))
      return Fail(text, error, kFailed);
    if (got == 0) return true;
    if (text.size() + got > kMaxTickerFileBytes) return Fail(text, error, kTooLarge);
    text.append(buffer, got);
  }
}
