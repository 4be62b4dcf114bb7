// A stand-in web browser and mail program for the Windows tests. Registered
// as the handler of web addresses, mailto: and HTML pages (tests/win/
// PageRecorder.h), it appends the address it is started with to a log file as
// one line and ends.
//
//   kelvadi_test_browser LOGFILE ADDRESS
#include <windows.h>
#include <shellapi.h>

#include <string>

namespace {

std::string Utf8(const wchar_t* text) {
  const int bytes = ::WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  if (bytes <= 1) return {};
  std::string out(static_cast<size_t>(bytes), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), bytes, nullptr, nullptr);
  out.pop_back();  // the terminating zero
  return out;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  int argc = 0;
  LPWSTR* argv = ::CommandLineToArgvW(::GetCommandLineW(), &argc);
  if (!argv || argc < 3) return 2;
  // Every word after the log file, so an address split by a missing quote shows as such.
  std::string line;
  for (int i = 2; i < argc; ++i) line += (i > 2 ? " " : "") + Utf8(argv[i]);
  line += '\n';
  // One appending write: lines of handlers started together never interleave.
  HANDLE log = ::CreateFileW(argv[1], FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                             nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  ::LocalFree(argv);
  if (log == INVALID_HANDLE_VALUE) return 1;
  DWORD written = 0;
  const BOOL ok = ::WriteFile(log, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
  ::CloseHandle(log);
  return ok && written == line.size() ? 0 : 1;
}
