// Kelvadi.exe as the user starts it: its window at each screen DPI (set in
// the registry before it starts), and closing the window ends the program.
#include <windows.h>

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "res/resource.h"
#include "tests/win/WinTestFiles.h"

namespace {

// Sets HKCU\Control Panel\Desktop LogPixels for programs started from now
// on, and puts the earlier value back.
class LogPixelsSetting {
 public:
  explicit LogPixelsSetting(DWORD dpi) {
    ::RegCreateKeyExA(HKEY_CURRENT_USER, "Control Panel\\Desktop", 0, nullptr, 0, KEY_QUERY_VALUE | KEY_SET_VALUE,
                      nullptr, &key_, nullptr);
    DWORD size = sizeof old_;
    had_ = ::RegQueryValueExA(key_, kName, nullptr, nullptr, reinterpret_cast<BYTE*>(&old_), &size) ==
           ERROR_SUCCESS;
    ::RegSetValueExA(key_, kName, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dpi), sizeof dpi);
  }
  ~LogPixelsSetting() {
    if (had_) {
      ::RegSetValueExA(key_, kName, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&old_), sizeof old_);
    } else {
      ::RegDeleteValueA(key_, kName);
    }
    ::RegCloseKey(key_);
  }
  LogPixelsSetting(const LogPixelsSetting&) = delete;
  LogPixelsSetting& operator=(const LogPixelsSetting&) = delete;

 private:
  static constexpr char kName[] = "LogPixels";
  HKEY key_ = nullptr;
  DWORD old_ = 0;
  bool had_ = false;
};

// Kelvadi.exe beside the running test.
std::string ProgramPath() {
  char self[MAX_PATH] = {};
  ::GetModuleFileNameA(nullptr, self, MAX_PATH);
  const std::string path(self);
  return path.substr(0, path.find_last_of("\\/") + 1) + "Kelvadi.exe";
}

// The program started, and ended when the object goes.
class Program {
 public:
  Program() {
    const std::string path = ProgramPath();
    std::string commandLine = "\"" + path + "\"";
    STARTUPINFOA si{};
    si.cb = sizeof si;
    started_ = ::CreateProcessA(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                                &si, &pi_) != 0;
  }
  ~Program() {
    if (!started_) return;
    if (::WaitForSingleObject(pi_.hProcess, 0) != WAIT_OBJECT_0) ::TerminateProcess(pi_.hProcess, 1);
    ::WaitForSingleObject(pi_.hProcess, 5000);
    ::CloseHandle(pi_.hThread);
    ::CloseHandle(pi_.hProcess);
  }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // The program's visible main dialog, once it shows.
  HWND MainWindow(DWORD timeoutMs = 15000) const {
    for (DWORD waited = 0; started_ && waited < timeoutMs; waited += 50) {
      HWND found = nullptr;
      while ((found = ::FindWindowExA(nullptr, found, "#32770", "Kelvadi 2.3 - Pogo Version")) != nullptr) {
        DWORD pid = 0;
        ::GetWindowThreadProcessId(found, &pid);
        if (pid == pi_.dwProcessId && ::IsWindowVisible(found)) return found;
      }
      ::Sleep(50);
    }
    return nullptr;
  }
  // The exit code once the process has ended, or STILL_ACTIVE.
  DWORD WaitForExit(DWORD timeoutMs) const {
    ::WaitForSingleObject(pi_.hProcess, timeoutMs);
    DWORD code = STILL_ACTIVE;
    ::GetExitCodeProcess(pi_.hProcess, &code);
    return code;
  }

 private:
  PROCESS_INFORMATION pi_{};
  bool started_ = false;
};

// The window's rectangles as a process started now sees them
// (kelvadi_test_measure beside the running test): this test process took its
// DPI before the test changed it, and Wine scales rectangles between the two.
struct Measured {
  RECT outer{};
  SIZE client{};
  std::map<int, RECT> children;
};

Measured Measure(HWND window, const std::vector<int>& ids) {
  const TempFile out(".measure");
  std::string commandLine = "\"" + ProgramPath().substr(0, ProgramPath().find_last_of('\\') + 1) +
                            "kelvadi_test_measure.exe\" " +
                            std::to_string(reinterpret_cast<ULONG_PTR>(window)) + " \"" + out.path() + "\"";
  for (int id : ids) commandLine += " " + std::to_string(id);
  STARTUPINFOA si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  Measured m;
  if (!::CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
    return m;
  ::WaitForSingleObject(pi.hProcess, 10000);
  ::CloseHandle(pi.hThread);
  ::CloseHandle(pi.hProcess);
  std::istringstream in(ReadFileBytes(out.path()));
  for (std::string kind; in >> kind;) {
    if (kind == "outer") {
      in >> m.outer.left >> m.outer.top >> m.outer.right >> m.outer.bottom;
    } else if (kind == "client") {
      in >> m.client.cx >> m.client.cy;
    } else if (kind == "child") {
      int id = 0;
      RECT r{};
      in >> id >> r.left >> r.top >> r.right >> r.bottom;
      m.children[id] = r;
    }
  }
  return m;
}

std::string Describe(const RECT& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.right - r.left) + "x" +
         std::to_string(r.bottom - r.top);
}

TEST(Program, ItsManifestDeclaresItDpiAware) {
  const HMODULE program = ::LoadLibraryExA(ProgramPath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(program, nullptr);
  const HRSRC found = ::FindResourceA(program, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24));  // RT_MANIFEST
  ASSERT_NE(found, nullptr);
  const char* bytes = static_cast<const char*>(::LockResource(::LoadResource(program, found)));
  const std::string manifest(bytes, ::SizeofResource(program, found));
  EXPECT_NE(manifest.find("<dpiAware>true</dpiAware>"), std::string::npos) << manifest;
  ::FreeLibrary(program);
}

TEST(Program, TheWindowAtEachDpiAndClosingItEndsTheProgram) {
  struct Case {
    DWORD dpi;
    SIZE window;  // 0 x 0: the client is the skin's 227 x 328 instead
    RECT board;
  };
  const Case cases[] = {
      {96, {0, 0}, {11, 11, 225, 190}},
      {120, {233, 387}, {8, 11, 228, 191}},
      {144, {233, 396}, {8, 11, 228, 191}},
      {192, {233, 455}, {8, 11, 228, 191}},
  };
  const struct {
    int id;
    RECT rect;
  } buttons[] = {{IDC_SHOWHINT, {16, 237, 106, 265}},
                 {IDC_PLAYHINT, {16, 271, 106, 299}},
                 {IDC_AUTOPLAY, {120, 237, 210, 265}},
                 {IDC_COLLAPSE, {120, 271, 210, 299}}};
  // This process took its DPI when it started: it measures the program's
  // window in real pixels, or the system would scale it between the two.
  const DPI_AWARENESS_CONTEXT before = ::SetThreadDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.dpi) + " DPI");
    const LogPixelsSetting dpi(c.dpi);
    const Program program;
    const HWND window = program.MainWindow();
    ASSERT_NE(window, nullptr);
    const Measured m = Measure(window, {IDC_BOARD, IDC_SHOWHINT, IDC_PLAYHINT, IDC_AUTOPLAY, IDC_COLLAPSE});
    if (c.window.cx) {
      EXPECT_EQ(m.outer.right - m.outer.left, c.window.cx);
      EXPECT_EQ(m.outer.bottom - m.outer.top, c.window.cy);
    } else {
      EXPECT_EQ(m.client.cx, 227);
      EXPECT_EQ(m.client.cy, 328);
    }
    const RECT board = m.children.count(IDC_BOARD) ? m.children.at(IDC_BOARD) : RECT{};
    EXPECT_TRUE(::EqualRect(&board, &c.board)) << Describe(board);
    for (const auto& button : buttons) {
      const RECT r = m.children.count(button.id) ? m.children.at(button.id) : RECT{};
      EXPECT_TRUE(::EqualRect(&r, &button.rect)) << button.id << ": " << Describe(r);
    }
    ::PostMessageA(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(program.WaitForExit(10000), 0u);
  }
  if (before) ::SetThreadDpiAwarenessContext(before);
}

}  // namespace
