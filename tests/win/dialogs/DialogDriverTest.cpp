// The dialog driver itself: a dialog that never shows, or that its script
// leaves open, fails the test and is closed, instead of hanging the run.
#include <windows.h>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "framework/AboutDlg.h"
#include "tests/win/dialogs/DialogDriver.h"

namespace {

constexpr DWORD kPatienceMs = 1000;

TEST(DialogDriver, ADialogThatNeverShowsFailsTheTestAndIsClosed) {
  INT_PTR result = 0;
  EXPECT_NONFATAL_FAILURE_ON_ALL_THREADS(
      result = RunDriven("No such dialog", [] { return CAboutDlg().DoModal(); }, [](HWND) {}, kPatienceMs),
      "did not show");
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_EQ(::FindWindowA("#32770", "About Kelvadi"), nullptr);
}

TEST(DialogDriver, ADialogTheScriptLeavesOpenFailsTheTestAndIsClosed) {
  INT_PTR result = 0;
  bool scripted = false;
  EXPECT_NONFATAL_FAILURE_ON_ALL_THREADS(
      result = RunDriven("About Kelvadi", [] { return CAboutDlg().DoModal(); }, [&](HWND) { scripted = true; },
                         kPatienceMs),
      "was left open");
  EXPECT_TRUE(scripted);
  EXPECT_EQ(result, IDCANCEL);
}

}  // namespace
