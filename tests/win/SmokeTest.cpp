// Proves the Windows test harness is real: a window of another process is
// found by enumeration and its colour read back from a screen capture.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/win/TestWindowProcess.h"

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

// Copies the whole screen into a bitmap and reads one pixel of the copy.
COLORREF CaptureScreenPixel(int x, int y) {
  HDC screen = GetDC(nullptr);
  const int w = GetSystemMetrics(SM_CXSCREEN);
  const int h = GetSystemMetrics(SM_CYSCREEN);
  HDC mem = CreateCompatibleDC(screen);
  HBITMAP bmp = CreateCompatibleBitmap(screen, w, h);
  HGDIOBJ old = SelectObject(mem, bmp);
  BitBlt(mem, 0, 0, w, h, screen, 0, 0, SRCCOPY);
  const COLORREF pixel = GetPixel(mem, x, y);
  SelectObject(mem, old);
  DeleteObject(bmp);
  DeleteDC(mem);
  ReleaseDC(nullptr, screen);
  return pixel;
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
  COLORREF pixel = 0;
  for (int tries = 0; tries < 100; ++tries) {
    pixel = CaptureScreenPixel(centre.x, centre.y);
    if (pixel == RGB(0x33, 0x66, 0xCC)) break;
    Sleep(50);
  }
  EXPECT_EQ(pixel, RGB(0x33, 0x66, 0xCC));
}

}  // namespace
