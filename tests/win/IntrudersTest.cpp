// kelvadi-intruders, the other programs' windows of the end-to-end runs: its
// windows come and go on the schedule, and every synthesised press is logged
// with the top-level window under it, the game's windows told from others.
#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "screen/InputMath.h"
#include "screen/InputPrimitives.h"
#include "tests/win/PumpUntil.h"
#include "tests/win/TestWindowProcess.h"
#include "tests/win/UserMouse.h"
#include "tests/win/WinTestFiles.h"

namespace {

// kelvadi-intruders.exe beside the running test, ended with the object.
class Intruders {
 public:
  explicit Intruders(const std::string& args) {
    char self[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, self, MAX_PATH);
    std::string path(self);
    path = path.substr(0, path.find_last_of("\\/") + 1) + "kelvadi-intruders.exe";
    std::string commandLine = "\"" + path + "\" " + args;
    STARTUPINFOA si{};
    si.cb = sizeof si;
    started_ = ::CreateProcessA(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si,
                                &pi_) != 0;
  }
  ~Intruders() {
    if (!started_) return;
    ::TerminateProcess(pi_.hProcess, 0);
    ::WaitForSingleObject(pi_.hProcess, 5000);
    ::CloseHandle(pi_.hThread);
    ::CloseHandle(pi_.hProcess);
  }
  Intruders(const Intruders&) = delete;
  Intruders& operator=(const Intruders&) = delete;

  // The exit code once it ended within the time, else STILL_ACTIVE.
  DWORD ExitCode(DWORD timeoutMs) const {
    DWORD code = STILL_ACTIVE;
    if (started_ && ::WaitForSingleObject(pi_.hProcess, timeoutMs) == WAIT_OBJECT_0)
      ::GetExitCodeProcess(pi_.hProcess, &code);
    return code;
  }

 private:
  PROCESS_INFORMATION pi_{};
  bool started_ = false;
};

void WriteText(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

bool LogHas(const TempFile& log, const std::string& text) {
  return PumpUntil([&] { return ReadFileBytes(log.path()).find(text) != std::string::npos; }, 10000);
}

// A left click with the synthesised mouse once the pointer is there.
void Click(POINT p) {
  ::SetCursorPos(p.x, p.y);
  PumpUntil([&] {
    POINT now{};
    ::GetCursorPos(&now);
    return now.x == p.x && now.y == p.y;
  });
  UserMouseButtons(MOUSE_LEFT_DOWN);
  WaitPumping(30);
  UserMouseButtons(MOUSE_LEFT_UP);
}

HWND RootAt(POINT p) { return ::GetAncestor(::WindowFromPoint(p), GA_ROOT); }

TEST(Intruders, WindowsComeAndGoOnTheScheduleAndEachPressIsLoggedWithTheWindowUnderIt) {
  const TestWindowProcess game("--title \"Game Under Test\" --rect 200 200 400 300 --seconds 60");
  const HWND gameWindow = game.Window();
  ASSERT_NE(gameWindow, nullptr);
  const TempFile schedule(".schedule"), log(".log");
  WriteText(schedule.path(), "# over the game's right half, then away, then gone\n"
                             "0 open cover 400 250 250 200 topmost\n"
                             "6 move cover 900 250\n"
                             "8.5 close cover\n");
  const Intruders intruders("--schedule \"" + schedule.path() + "\" --log \"" + log.path() +
                            "\" --game-title \"Game Under Test\" --seconds 60");
  ASSERT_TRUE(LogHas(log, "open cover 400 250 250 200 topmost"));
  EXPECT_TRUE(LogHas(log, "hooks ready"));  // the end-to-end run waits for it
  const HWND cover = ::FindWindowA("KelvadiIntruder", "cover");
  ASSERT_NE(cover, nullptr);
  const POINT overBoth{500, 350}, gameOnly{260, 350};
  ASSERT_TRUE(PumpUntil([&] { return RootAt(overBoth) == cover && RootAt(gameOnly) == gameWindow; }));

  Click(overBoth);
  Click(gameOnly);
  EXPECT_TRUE(LogHas(log, "input LBUTTONDOWN 500 350 injected intruder cover"));
  EXPECT_TRUE(LogHas(log, "input LBUTTONUP 500 350 injected intruder cover"));
  EXPECT_TRUE(LogHas(log, "window cover LBUTTONDOWN 500 350"));
  EXPECT_TRUE(LogHas(log, "input LBUTTONDOWN 260 350 injected game Game Under Test"));

  EXPECT_TRUE(LogHas(log, "move cover 900 250"));
  EXPECT_TRUE(PumpUntil([&] { return RootAt(overBoth) == gameWindow; }));
  Click(overBoth);
  EXPECT_TRUE(LogHas(log, "input LBUTTONDOWN 500 350 injected game Game Under Test"));

  EXPECT_TRUE(LogHas(log, "close cover"));
  EXPECT_TRUE(PumpUntil([&] { return !::IsWindow(cover); }));
  EXPECT_EQ(ReadFileBytes(log.path()).find("other"), std::string::npos) << ReadFileBytes(log.path());
}

TEST(Intruders, ABadScheduleIsRefused) {
  const char* schedules[] = {
      "1 jump a 1 2\n",             // no such event
      "soon open a 1 2 3 4\n",      // no time
      "0 open a 10 10 0 50\n",      // no size
      "0 open a 10 10 50 50 tall\n",  // no such flag
      "0 move a 10\n",              // half a place
  };
  for (const char* text : schedules) {
    const TempFile schedule(".schedule"), log(".log");
    WriteText(schedule.path(), text);
    const Intruders intruders("--schedule \"" + schedule.path() + "\" --log \"" + log.path() + "\"");
    EXPECT_EQ(intruders.ExitCode(10000), 2u) << text;
  }
  // A schedule longer than its repeat.
  const TempFile schedule(".schedule"), log(".log");
  WriteText(schedule.path(), "0 open a 10 10 50 50\n30 close a\n");
  const Intruders intruders("--schedule \"" + schedule.path() + "\" --log \"" + log.path() + "\" --repeat 20");
  EXPECT_EQ(intruders.ExitCode(10000), 2u);
}

}  // namespace
