// The main dialog's menu bar and tray: minimise to the tray, restore, close,
// the options dialog, the About box, the bug report and the room pages.
#include "app/BaseTemplateDlg.h"

#include <shellapi.h>

#include "app/PlayTimers.h"
#include "app/RoomPages.h"
#include "app/TrayIcon.h"
#include "app/register/Register.h"
#include "framework/AboutDlg.h"
#include "framework/LoadSettings.h"
#include "framework/ProgramOptions.h"
#include "framework/Settings.h"
#include "platform/WinApp.h"
#include "res/resource.h"

namespace {

// A menu loaded from the program's resources, destroyed with the object.
class LoadedMenu {
 public:
  explicit LoadedMenu(UINT id) : menu_(::LoadMenuA(AppInstance(), MAKEINTRESOURCEA(id))) {}
  ~LoadedMenu() {
    if (menu_) ::DestroyMenu(menu_);
  }
  LoadedMenu(const LoadedMenu&) = delete;
  LoadedMenu& operator=(const LoadedMenu&) = delete;
  HMENU get() const { return menu_; }

 private:
  HMENU menu_;
};

}  // namespace

void CBaseTemplateDlg::OnSysCommand(UINT id, LPARAM param) {
  // The low four bits of a system command are the system's own.
  if ((id & 0xFFF0) == SC_MINIMIZE && Settings.MinimizeToTray) ArmTimer(IDT_HIDE_TO_TRAY, kHideToTrayMs);
  CSkinDialog::OnSysCommand(id, param);
}

LRESULT CBaseTemplateDlg::OnTrayNotify(WPARAM iconId, LPARAM mouseMessage) {
  if (iconId != kTrayIconId) return 0;
  switch (mouseMessage) {
    case WM_LBUTTONDBLCLK:
      ShowWindow(SW_RESTORE);
      DeleteTrayIcon();
      ::SetForegroundWindow(m_hWnd);
      break;
    case WM_RBUTTONDOWN:
    case WM_CONTEXTMENU: {
      POINT p{};
      ::GetCursorPos(&p);
      ::SetForegroundWindow(m_hWnd);
      const LoadedMenu menu(IDR_TRAY_MENU);
      if (HMENU popup = ::GetSubMenu(menu.get(), 0)) {
        ::TrackPopupMenu(popup, TPM_RIGHTBUTTON | TPM_RIGHTALIGN | TPM_BOTTOMALIGN, p.x, p.y, 0, m_hWnd,
                         nullptr);
      }
      // So that the menu closes when the user clicks elsewhere.
      PostMessage(WM_NULL);
      break;
    }
    default:
      break;
  }
  return 0;
}

void CBaseTemplateDlg::OnTrayRestore() {
  ShowWindow(SW_RESTORE);
  DeleteTrayIcon();
}

void CBaseTemplateDlg::OnTaskbarCreated() {
  if (IsWindowVisible()) return;
  // A hidden window without an icon could never be brought back: show it
  // minimised on the taskbar instead.
  if (!AddTrayIcon()) ShowWindow(SW_SHOWMINNOACTIVE);
}

void CBaseTemplateDlg::OnClose() {
  DeleteTrayIcon();
  CSkinDialog::OnClose();
}

void CBaseTemplateDlg::OnProgramOptions() {
  CProgramOptions options(nullptr);
  if (options.DoModal() != IDOK) return;
  LoadSettings();
  ApplyAlwaysOnTop(false);
}

void CBaseTemplateDlg::OnAppAbout() {
  CAboutDlg about;
  about.DoModal();
}

void CBaseTemplateDlg::OnBugReport() { BugReport("hlpmenu", m_screen.Window()); }

void CBaseTemplateDlg::OpenRoomPage(const char* room) {
  ::ShellExecuteA(m_hWnd, "open", RoomPageUrl(room).c_str(), nullptr, nullptr, SW_SHOW);
}

void CBaseTemplateDlg::OnRoomSocial() { OpenRoomPage("social"); }
void CBaseTemplateDlg::OnRoomBeginner() { OpenRoomPage("beginner"); }
void CBaseTemplateDlg::OnRoomIntermediate() { OpenRoomPage("intermediate"); }
void CBaseTemplateDlg::OnRoomAdvanced() { OpenRoomPage("advanced"); }
void CBaseTemplateDlg::OnRoomExpert() { OpenRoomPage("expert"); }
void CBaseTemplateDlg::OnRoomMaster() { OpenRoomPage("master"); }
