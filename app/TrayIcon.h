#pragma once
// The tray icon's one record, filled at start-up and used for every add and
// delete of the icon (Windows).
#include <windows.h>

#include <shellapi.h>

// The tray's callback message to the main dialog.
inline constexpr UINT WM_TRAY_NOTIFY = WM_USER + 25;
inline constexpr UINT kTrayIconId = 1;

extern NOTIFYICONDATAA TrayIconData;

// The version-2 form of the record: icon id 1, the callback message, the
// icon and the tip "Kelvadi".
void FillTrayIconData(HWND dialog, HICON icon);
// False when the tray did not take the icon (no taskbar, or it refused).
bool AddTrayIcon();
// Deleting an icon that is not shown does no harm.
void DeleteTrayIcon();
// The message the shell sends every top-level window when the taskbar starts
// again (its icons are gone then).
UINT TaskbarCreatedMessage();
