#pragma once
// Drives a modal dialog the way a person would, from a second thread, while
// the test's own thread sits in DoModal: find the window by its title, wait
// until it shows, click and read its controls.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>

#include "tests/win/skin/PixelReading.h"
#include "tools/art/BmpFile.h"

// The visible dialog of this process with the given title, or null.
inline HWND WaitForDialog(const char* title, DWORD timeoutMs = 10000) {
  for (DWORD waited = 0; waited < timeoutMs; waited += 20) {
    HWND found = ::FindWindowA("#32770", title);
    DWORD pid = 0;
    if (found) ::GetWindowThreadProcessId(found, &pid);
    if (found && pid == ::GetCurrentProcessId() && ::IsWindowVisible(found)) return found;
    ::Sleep(20);
  }
  return nullptr;
}

// How long a dialog may take to show, and to close after its script.
constexpr DWORD kDialogPatienceMs = 5000;

inline BOOL CALLBACK PostClose(HWND hwnd, LPARAM) {
  ::PostMessageA(hwnd, WM_CLOSE, 0, 0);
  return TRUE;
}

inline BOOL CALLBACK CountVisible(HWND hwnd, LPARAM count) {
  if (::IsWindowVisible(hwnd)) ++*reinterpret_cast<int*>(count);
  return TRUE;
}

// Closes every window of the thread as a person would (a dialog takes it as
// Cancel); when some stay, ends the thread's modal loop itself.
inline void CloseThreadWindows(DWORD thread, DWORD patienceMs) {
  ::EnumThreadWindows(thread, PostClose, 0);
  for (DWORD waited = 0; waited < patienceMs; waited += 20) {
    int visible = 0;
    ::EnumThreadWindows(thread, CountVisible, reinterpret_cast<LPARAM>(&visible));
    if (visible == 0) return;
    ::Sleep(20);
  }
  ::PostThreadMessageA(thread, WM_QUIT, 0, 0);
}

// Runs `modal` (the DoModal call) here and `script` on a driver thread once
// the dialog titled `title` shows; the script must end the dialog. A dialog
// that does not show within a few seconds, or that the script leaves open
// (say after a failed assertion), fails the test and is closed, so that a
// broken dialog never hangs the run.
inline INT_PTR RunDriven(const char* title, const std::function<INT_PTR()>& modal,
                         const std::function<void(HWND)>& script, DWORD patienceMs = kDialogPatienceMs) {
  const DWORD modalThread = ::GetCurrentThreadId();
  std::thread driver([&] {
    HWND dialog = WaitForDialog(title, patienceMs);
    if (!dialog) {
      ADD_FAILURE() << "the dialog \"" << title << "\" did not show";
    } else {
      script(dialog);
      for (DWORD waited = 0; waited < patienceMs && ::IsWindow(dialog); waited += 20) ::Sleep(20);
      if (!::IsWindow(dialog)) return;
      ADD_FAILURE() << "the dialog \"" << title << "\" was left open";
    }
    CloseThreadWindows(modalThread, patienceMs);
  });
  const INT_PTR result = modal();
  driver.join();
  MSG quit;  // a modal loop ended by WM_QUIT leaves it for this thread
  while (::PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
  }
  return result;
}

inline void Click(HWND dialog, int id) { ::SendMessageA(::GetDlgItem(dialog, id), BM_CLICK, 0, 0); }

inline bool Checked(HWND dialog, int id) { return ::IsDlgButtonChecked(dialog, id) == BST_CHECKED; }

inline bool Enabled(HWND dialog, int id) { return ::IsWindowEnabled(::GetDlgItem(dialog, id)) != FALSE; }

inline std::string Text(HWND dialog, int id) {
  char text[512] = {};
  ::GetDlgItemTextA(dialog, id, text, sizeof text);
  return text;
}

// Waits (from the driver thread) until the screen shows what the dialog has
// painted; false after the timeout.
inline bool WaitUntilScreenShows(HWND dialog, DWORD timeoutMs = 3000) {
  for (DWORD waited = 0; !ScreenShowsClient(dialog); waited += 20) {
    if (waited >= timeoutMs) return false;
    ::Sleep(20);
  }
  return true;
}

// Saves the dialog as the screen shows it (once it has painted) as a BMP in
// the current folder; the build turns it into a PNG.
inline void SaveScreenshot(HWND dialog, const std::string& bmpName) {
  EXPECT_TRUE(WaitUntilScreenShows(dialog));
  RECT rect{};
  ::GetWindowRect(dialog, &rect);
  WriteBmp(bmpName, CaptureScreen(rect));
}
