// kelvadi-probe reads the main window's panel from the screen, as the play
// script does before its last picture: the counts the window shows, and
// nothing when it cannot see them.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "app/Statistics.h"
#include "tests/win/TestWindowProcess.h"
#include "tests/win/WinTestFiles.h"
#include "tests/win/app/MainDialogHarness.h"

namespace {

struct ProbeAnswer {
  DWORD exitCode = STILL_ACTIVE;
  std::string out;
};

// Runs kelvadi-probe (beside the running test) while this thread serves the
// dialog's messages; ends it when it has not ended within 15 s (a crash under
// Wine keeps it alive behind the error dialog): its exit code is then
// STILL_ACTIVE.
ProbeAnswer RunProbe(const char* command) {
  char self[MAX_PATH] = {};
  ::GetModuleFileNameA(nullptr, self, MAX_PATH);
  std::string path(self);
  path = path.substr(0, path.find_last_of("\\/") + 1) + "kelvadi-probe.exe";
  std::string commandLine = "\"" + path + "\" " + command;
  const TempFile out(".probe");
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  const HANDLE file = ::CreateFileA(out.path().c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
  STARTUPINFOA si{};
  si.cb = sizeof si;
  si.dwFlags = STARTF_USESTDHANDLES;
  si.hStdOutput = file;
  si.hStdError = file;
  PROCESS_INFORMATION pi{};
  ProbeAnswer answer;
  if (::CreateProcessA(path.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si, &pi)) {
    if (PumpUntil([&] { return ::WaitForSingleObject(pi.hProcess, 0) == WAIT_OBJECT_0; }, 15000)) {
      ::GetExitCodeProcess(pi.hProcess, &answer.exitCode);
    } else {
      ::TerminateProcess(pi.hProcess, 1);
      ::WaitForSingleObject(pi.hProcess, 5000);
    }
    ::CloseHandle(pi.hThread);
    ::CloseHandle(pi.hProcess);
  }
  ::CloseHandle(file);
  // Its standard output is in text mode: lines end in CR LF.
  for (char c : ReadFileBytes(out.path()))
    if (c != '\r') answer.out += c;
  return answer;
}

void ShowCounts(MainDialogHarness& d, const std::string& games, const std::string& wins, const std::string& tokens) {
  d.SetText(2, kStatisticsLabels[0] + games, TRUE);
  d.SetText(3, kStatisticsLabels[1] + wins, TRUE);
  d.SetText(4, kStatisticsLabels[2] + tokens, TRUE);
  d.UpdateWindow();
}

class PanelProbeTest : public MainDialogTest {};

TEST_F(PanelProbeTest, ReadsTheCountsThePanelShows) {
  const struct {
    const char *games, *wins, *tokens;
  } cases[] = {
      {"0", "0", "0"},
      {"1", "0", "150"},
      {"12", "7", "1234"},
      {"109", "58", "86420"},
      {"3", "10", "2147483647"},
  };
  MainDialogHarness dialog;
  dialog.whileShown = [&](MainDialogHarness& d) {
    for (const auto& c : cases) {
      ShowCounts(d, c.games, c.wins, c.tokens);
      const ProbeAnswer answer = RunProbe("panel");
      EXPECT_EQ(answer.exitCode, 0u) << c.games;
      EXPECT_EQ(answer.out, std::string("games ") + c.games + "\nwins " + c.wins + "\ntokens " + c.tokens + "\n");
    }
  };
  dialog.DoModal();
}

TEST_F(PanelProbeTest, SaysSoWhenItCannotSeeTheCounts) {
  MainDialogHarness dialog;
  dialog.whileShown = [&](MainDialogHarness& d) {
    ShowCounts(d, "4", "2", "");  // a label without its number
    EXPECT_EQ(RunProbe("panel").exitCode, 3u) << "no number";

    ShowCounts(d, "4", "2", "300");
    ASSERT_EQ(RunProbe("panel").exitCode, 0u);
    // Another program's window over the panel (the dialog stays on top by default).
    ::SetWindowPos(d.m_hWnd, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    const RECT w = d.GetWindowRect();
    TestWindowProcess cover("--title Cover --rect " + std::to_string(w.left) + " " + std::to_string(w.bottom - 200) +
                            " " + std::to_string(w.right - w.left) + " 200");
    const HWND coverWindow = cover.Window();
    ASSERT_NE(coverWindow, nullptr);
    const POINT panel{w.right - 100, w.bottom - 110};
    EXPECT_TRUE(PumpUntil([&] { return ::GetAncestor(::WindowFromPoint(panel), GA_ROOT) == coverWindow; }));
    EXPECT_EQ(RunProbe("panel").exitCode, 3u) << "covered";
    cover.End();

    d.ShowWindow(SW_MINIMIZE);
    EXPECT_EQ(RunProbe("panel").exitCode, 3u) << "minimised";
    d.ShowWindow(SW_RESTORE);
  };
  dialog.DoModal();
}

// Collapsed, the window is too short for the panel's slots: the probe says so
// instead of reading above the client area's top.
TEST_F(PanelProbeTest, SaysSoWhenTheWindowIsCollapsed) {
  MainDialogHarness dialog;
  dialog.whileShown = [&](MainDialogHarness& d) {
    ShowCounts(d, "4", "2", "300");
    d.Command(IDC_COLLAPSE);
    ASSERT_FALSE(d.IsExpanded());
    d.UpdateWindow();
    const ProbeAnswer collapsed = RunProbe("panel");
    EXPECT_EQ(collapsed.exitCode, 3u) << collapsed.out;
    EXPECT_NE(collapsed.out.find("collapsed or too small"), std::string::npos) << collapsed.out;

    d.Command(IDC_COLLAPSE);
    ASSERT_TRUE(d.IsExpanded());
    ShowCounts(d, "4", "2", "300");
    const ProbeAnswer expanded = RunProbe("panel");
    EXPECT_EQ(expanded.exitCode, 0u) << expanded.out;
    EXPECT_EQ(expanded.out, "games 4\nwins 2\ntokens 300\n");
  };
  dialog.DoModal();
}

}  // namespace
