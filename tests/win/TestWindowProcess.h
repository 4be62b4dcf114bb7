#pragma once
// Starts kelvadi_test_window (beside the running test) with the given
// arguments and ends it when the object goes out of scope.
#include <windows.h>

#include <string>

class TestWindowProcess {
 public:
  explicit TestWindowProcess(const std::string& args) {
    char self[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, self, MAX_PATH);
    std::string path(self);
    path = path.substr(0, path.find_last_of("\\/") + 1) + "kelvadi_test_window.exe";
    std::string commandLine = "\"" + path + "\" " + args;
    STARTUPINFOA si{};
    si.cb = sizeof si;
    started_ = CreateProcessA(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                              nullptr, &si, &pi_) != 0;
  }
  ~TestWindowProcess() {
    if (!started_) return;
    TerminateProcess(pi_.hProcess, 0);
    WaitForSingleObject(pi_.hProcess, 5000);
    CloseHandle(pi_.hThread);
    CloseHandle(pi_.hProcess);
  }
  TestWindowProcess(const TestWindowProcess&) = delete;
  TestWindowProcess& operator=(const TestWindowProcess&) = delete;

  bool started() const { return started_; }
  DWORD processId() const { return pi_.dwProcessId; }

 private:
  PROCESS_INFORMATION pi_{};
  bool started_ = false;
};
