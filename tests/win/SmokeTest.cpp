// Proves the Windows test harness is real: a window of another process is
// found by enumeration and its colour read back from a screen capture.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/win/TestWindowProcess.h"
#include "tests/win/skin/PixelReading.h"

namespace {

struct FindByTitle {
  const char* title;
  HWND found = nullptr;
};

BOOL CALLBACK MatchTitle(HWND hwnd, LPARAM param) {
  auto* search = reinterpret_cast<FindByTitle*>(param);
  char text[256] = {};
  GetWindowTextA(hwnd, text, sizeof text);
  if (IsWindowVisible(hwnd) && std::string(text) == search->title) {
    search->found = hwnd;
    return FALSE;
  }
  return TRUE;
}

HWND FindVisibleWindow(const char* title, DWORD timeoutMs) {
  for (DWORD waited = 0; waited < timeoutMs; waited += 50) {
    FindByTitle search{title};
    EnumWindows(MatchTitle, reinterpret_cast<LPARAM>(&search));
    if (search.found) return search.found;
    Sleep(50);
  }
  return nullptr;
}

TEST(WindowsHarness, WindowOfAnotherProcessIsFoundAndCapturedInItsColour) {
  TestWindowProcess helper("--title \"Kelvadi smoke\" --color 3366CC --rect 400 300 240 180");
  ASSERT_TRUE(helper.started());
  HWND hwnd = FindVisibleWindow("Kelvadi smoke", 10000);
  ASSERT_NE(hwnd, nullptr);

  DWORD pid = 0;
  GetWindowThreadProcessId(hwnd, &pid);
  EXPECT_EQ(pid, helper.processId());

  // Give the other process time to paint its background.
  RECT client{};
  GetClientRect(hwnd, &client);
  POINT centre{client.right / 2, client.bottom / 2};
  ClientToScreen(hwnd, &centre);
  Rgb pixel = 0;
  for (int tries = 0; tries < 100; ++tries) {
    pixel = CaptureScreen(RECT{centre.x, centre.y, centre.x + 1, centre.y + 1}).At(0, 0);
    if (pixel == 0x3366CC) break;
    Sleep(50);
  }
  EXPECT_EQ(pixel, 0x3366CCu);
}

}  // namespace
