#pragma once
// Starts kelvadi_test_window (beside the running test) with the given
// arguments and ends it when the object goes out of scope. The window lives
// until then, or until the test process ends: no time limit cuts a slow test
// short.
#include <windows.h>

#include <string>

#include "tests/helper/TestWindowProperty.h"

class TestWindowProcess {
 public:
  explicit TestWindowProcess(const std::string& args) {
    char self[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, self, MAX_PATH);
    std::string path(self);
    path = path.substr(0, path.find_last_of("\\/") + 1) + "kelvadi_test_window.exe";
    std::string commandLine =
        "\"" + path + "\" " + args + " --owner " + std::to_string(GetCurrentProcessId());
    STARTUPINFOA si{};
    si.cb = sizeof si;
    started_ = CreateProcessA(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                              nullptr, &si, &pi_) != 0;
  }
  ~TestWindowProcess() { End(); }
  TestWindowProcess(const TestWindowProcess&) = delete;
  TestWindowProcess& operator=(const TestWindowProcess&) = delete;

  bool started() const { return started_; }
  DWORD processId() const { return pi_.dwProcessId; }

  // The helper's main window, once the helper has shown it (visible, in its
  // place in the window order, activated) or, when hidden, made it; null
  // after the timeout.
  HWND Window(bool mustBeVisible = true, DWORD timeoutMs = 10000) const {
    WindowSearch search{pi_.dwProcessId, mustBeVisible};
    for (DWORD waited = 0; started_ && waited < timeoutMs; waited += 20) {
      EnumWindows(FindProcessWindow, reinterpret_cast<LPARAM>(&search));
      if (search.found) return search.found;
      Sleep(20);
    }
    return nullptr;
  }

  // Ends the process now and waits until it is gone.
  void End() {
    if (!started_) return;
    TerminateProcess(pi_.hProcess, 0);
    WaitForSingleObject(pi_.hProcess, 5000);
    CloseHandle(pi_.hThread);
    CloseHandle(pi_.hProcess);
    started_ = false;
  }

 private:
  struct WindowSearch {
    DWORD pid;
    bool visible;
    HWND found = nullptr;
  };
  // A named callback: a lambda has the wrong calling convention in 32-bit code.
  static BOOL CALLBACK FindProcessWindow(HWND hwnd, LPARAM param) {
    auto* s = reinterpret_cast<WindowSearch*>(param);
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    if (pid != s->pid || !GetPropA(hwnd, kTestWindowProperty) || (s->visible && !IsWindowVisible(hwnd)))
      return TRUE;
    s->found = hwnd;
    return FALSE;
  }

  PROCESS_INFORMATION pi_{};
  bool started_ = false;
};
