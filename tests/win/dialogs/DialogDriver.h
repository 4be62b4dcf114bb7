#pragma once
// Drives a modal dialog the way a person would, from a second thread, while
// the test's own thread sits in DoModal: find the window by its title, wait
// until it shows, click and read its controls.
#include <windows.h>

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

// Runs `modal` (the DoModal call) here and `script` on a driver thread once
// the dialog titled `title` shows; the script must end the dialog.
inline INT_PTR RunDriven(const char* title, const std::function<INT_PTR()>& modal,
                         const std::function<void(HWND)>& script) {
  std::thread driver([&] {
    if (HWND dialog = WaitForDialog(title)) script(dialog);
  });
  const INT_PTR result = modal();
  driver.join();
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

// Saves the dialog as the screen shows it (once it has painted) as a BMP in
// the current folder; the build turns it into a PNG.
inline void SaveScreenshot(HWND dialog, const std::string& bmpName) {
  ::Sleep(300);
  RECT rect{};
  ::GetWindowRect(dialog, &rect);
  WriteBmp(bmpName, CaptureScreen(rect));
}
