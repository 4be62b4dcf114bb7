#pragma once
// kelvadi-intruders.exe (tools/intruders) beside the running test, running a
// schedule given as text, with its log in a file of its own; ended with the
// object. And what such a log says of the synthesised input it saw.
#include <windows.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/win/PumpUntil.h"
#include "tests/win/WinTestFiles.h"

class IntrudersProcess {
 public:
  // `args` follow the schedule and the log on the command line.
  IntrudersProcess(const std::string& schedule, const std::string& args) {
    std::ofstream(schedule_.path(), std::ios::binary) << schedule;
    char self[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, self, MAX_PATH);
    std::string path(self);
    path = path.substr(0, path.find_last_of("\\/") + 1) + "kelvadi-intruders.exe";
    std::string commandLine =
        "\"" + path + "\" --schedule \"" + schedule_.path() + "\" --log \"" + log_.path() + "\" " + args;
    STARTUPINFOA si{};
    si.cb = sizeof si;
    started_ = ::CreateProcessA(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si,
                                &pi_) != 0;
  }
  ~IntrudersProcess() { End(); }
  IntrudersProcess(const IntrudersProcess&) = delete;
  IntrudersProcess& operator=(const IntrudersProcess&) = delete;

  // Ends the program now and waits until it is gone, its windows with it.
  void End() {
    if (!started_) return;
    ::TerminateProcess(pi_.hProcess, 0);
    ::WaitForSingleObject(pi_.hProcess, 5000);
    ::CloseHandle(pi_.hThread);
    ::CloseHandle(pi_.hProcess);
    started_ = false;
  }

  // The exit code once it ended within the time, else STILL_ACTIVE.
  DWORD ExitCode(DWORD timeoutMs) const {
    DWORD code = STILL_ACTIVE;
    if (started_ && ::WaitForSingleObject(pi_.hProcess, timeoutMs) == WAIT_OBJECT_0)
      ::GetExitCodeProcess(pi_.hProcess, &code);
    return code;
  }

  std::string Log() const { return ReadFileBytes(log_.path()); }
  // Whether the log holds the text, once it does (or after the timeout).
  bool LogHas(const std::string& text, DWORD timeoutMs = 10000) const {
    return PumpUntil([&] { return Log().find(text) != std::string::npos; }, timeoutMs);
  }

 private:
  // Made first, deleted last: after the program that holds them has ended.
  TempFile schedule_{".schedule"}, log_{".log"};
  PROCESS_INFORMATION pi_{};
  bool started_ = false;
};

// The synthesised input of an intruders log ("T input MESSAGE X Y injected
// ON TITLE"): the button presses that reached a window of the game, and every
// press, release or key that reached any other window.
struct InjectedInput {
  int pressesOnGame = 0;
  std::vector<std::string> elsewhere;
};

inline InjectedInput ReadInjectedInput(const std::string& logText) {
  InjectedInput input;
  // Whole lines only: the last may be half written.
  std::istringstream lines(logText.substr(0, logText.rfind('\n') + 1));
  for (std::string line; std::getline(lines, line);) {
    std::istringstream in(line);
    std::string ms, kind, message, x, y, how, on;
    if (!(in >> ms >> kind >> message >> x >> y >> how >> on) || kind != "input" || how != "injected") continue;
    if (on != "game") {
      input.elsewhere.push_back(line);
    } else if (message.find("BUTTONDOWN") != std::string::npos) {
      ++input.pressesOnGame;
    }
  }
  return input;
}
