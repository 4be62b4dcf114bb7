#include "framework/TickerDownload.h"

#include <windows.h>
#include <urlmon.h>
#include <wininet.h>

namespace {

// A new, uniquely named file in the user's temporary folder, deleted with this object.
class TempFile {
 public:
  TempFile() {
    char folder[MAX_PATH + 1] = {};
    const DWORD n = GetTempPathA(sizeof folder, folder);
    created_ = n > 0 && n < sizeof folder && GetTempFileNameA(folder, "tkr", 0, path_) != 0;
  }
  ~TempFile() {
    if (created_) DeleteFileA(path_);
  }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  bool created() const { return created_; }
  const char* path() const { return path_; }

 private:
  char path_[MAX_PATH] = {};
  bool created_ = false;
};

class FileHandle {
 public:
  explicit FileHandle(HANDLE h) : h_(h) {}
  ~FileHandle() {
    if (h_ != INVALID_HANDLE_VALUE) CloseHandle(h_);
  }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  HANDLE get() const { return h_; }

 private:
  HANDLE h_;
};

// URL monikers want COM on the calling thread.
class ComScope {
 public:
  ComScope() : ok_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
  ~ComScope() {
    if (ok_) CoUninitialize();
  }
  ComScope(const ComScope&) = delete;
  ComScope& operator=(const ComScope&) = delete;

 private:
  bool ok_;
};

}  // namespace

bool DownloadTickerFile(const std::string& url, std::string& text, std::string& error) {
  text.clear();
  ComScope com;
  TempFile file;
  // Without the cache entry the file is fetched anew.
  DeleteUrlCacheEntryA(url.c_str());
  if (!file.created() || FAILED(URLDownloadToFileA(nullptr, url.c_str(), file.path(), 0, nullptr))) {
    error = "Failed to download ticker file";
    return false;
  }
  FileHandle in(CreateFileA(file.path(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (in.get() == INVALID_HANDLE_VALUE) {
    error = "Failed to open ticker file";
    return false;
  }
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(in.get(), &size) || size.QuadPart > static_cast<LONGLONG>(kMaxTickerFileBytes)) {
    error = "Ticker file is too large";
    return false;
  }
  char buffer[4096];
  DWORD got = 0;
  while (text.size() <= kMaxTickerFileBytes && ReadFile(in.get(), buffer, sizeof buffer, &got, nullptr) && got > 0)
    text.append(buffer, got);
  return true;
}
