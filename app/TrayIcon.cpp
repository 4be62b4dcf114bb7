#include "app/TrayIcon.h"

#include <cstring>

NOTIFYICONDATAA TrayIconData{};

void FillTrayIconData(HWND dialog, HICON icon) {
  TrayIconData = NOTIFYICONDATAA{};
  // The size of the version-2 record for this build (488 bytes on 32 bits).
  TrayIconData.cbSize = NOTIFYICONDATAA_V2_SIZE;
  TrayIconData.hWnd = dialog;
  TrayIconData.uID = kTrayIconId;
  TrayIconData.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  TrayIconData.uCallbackMessage = WM_TRAY_NOTIFY;
  TrayIconData.hIcon = icon;
  std::strncpy(TrayIconData.szTip, "Kelvadi", sizeof TrayIconData.szTip - 1);
}

bool AddTrayIcon() { return ::Shell_NotifyIconA(NIM_ADD, &TrayIconData) != FALSE; }

void DeleteTrayIcon() { ::Shell_NotifyIconA(NIM_DELETE, &TrayIconData); }

UINT TaskbarCreatedMessage() {
  static const UINT message = ::RegisterWindowMessageA("TaskbarCreated");
  return message;
}
