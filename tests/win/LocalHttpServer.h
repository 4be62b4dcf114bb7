#pragma once
// A Python HTTP server on 127.0.0.1 serving a folder (or misbehaving), started
// by a Windows test under Wine (serve_folder.py), and the Wine path conversions
// it needs.
#include <windows.h>

#include <fstream>
#include <string>

// The Linux path of a Windows path (Wine's own export; empty outside Wine).
inline std::string UnixPathOf(const std::string& windowsPath) {
  using Convert = char*(__cdecl*)(LPCWSTR);
  auto convert = reinterpret_cast<Convert>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name")));
  if (!convert) return {};
  std::wstring wide(windowsPath.begin(), windowsPath.end());
  char* unix = convert(wide.c_str());
  if (!unix) return {};
  std::string result(unix);
  HeapFree(GetProcessHeap(), 0, unix);
  return result;
}

// One argument as Windows programs split a command line: quoted, so that
// blanks stay inside it.
inline std::string QuotedArgument(const std::string& argument) {
  std::string quoted = "\"";
  size_t backslashes = 0;
  for (char c : argument) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    quoted.append(c == '"' ? backslashes * 2 + 1 : backslashes, '\\');
    backslashes = 0;
    quoted += c;
  }
  quoted.append(backslashes * 2, '\\');
  return quoted + "\"";
}

class LocalHttpServer {
 public:
  // `folder` is a Windows path; `mode` is serve_folder.py's ("files", or a
  // body without end: "flood", "trickle"). The server is ready when `port()`
  // is not 0.
  explicit LocalHttpServer(const std::string& folder, const std::string& mode = "files")
      : portFile_(folder + "\\.port") {
    std::string python = std::string("Z:") + KELVADI_PYTHON3;
    for (char& c : python) {
      if (c == '/') c = '\\';
    }
    std::string line = QuotedArgument(python);
    for (const std::string& argument :
         {std::string(KELVADI_SERVE_FOLDER_PY), UnixPathOf(folder), UnixPathOf(portFile_), mode})
      line += " " + QuotedArgument(argument);
    STARTUPINFOA si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) return;
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    for (int waited = 0; waited < 10000 && port_ == 0; waited += 50) {
      Sleep(50);
      std::ifstream in(portFile_);
      in >> port_;
    }
  }
  ~LocalHttpServer() { DeleteFileA(portFile_.c_str()); }
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  int port() const { return port_; }
  std::string url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

 private:
  std::string portFile_;
  int port_ = 0;
};
