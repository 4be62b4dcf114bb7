// Modal dialogs. A thread hook catches the creation of the dialog window so
// that its messages reach the object from the first one on; the dialog
// procedure itself only answers WM_INITDIALOG.
#include "platform/Dialog.h"

#include <commctrl.h>

#include <cstring>

#include "platform/DataExchange.h"
#include "platform/WinApp.h"

namespace {

struct PendingDialog {
  CWnd* dialog = nullptr;
  HHOOK hook = nullptr;
};
thread_local PendingDialog t_pending;

void EnsureCommonControls() {
  static const bool done = [] {
    INITCOMMONCONTROLSEX init{sizeof(INITCOMMONCONTROLSEX), ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
    return ::InitCommonControlsEx(&init) != FALSE;
  }();
  (void)done;
}

// The dialog manager's own window class, which every template of ours uses.
bool IsDialogWindow(HWND hwnd) {
  char name[16] = {};
  return ::GetClassNameA(hwnd, name, sizeof name) > 0 && std::strcmp(name, "#32770") == 0;
}

void StopWatchingCreation() {
  if (t_pending.hook) ::UnhookWindowsHookEx(t_pending.hook);
  t_pending = PendingDialog{};
}

}  // namespace

CDialog::CDialog(UINT templateId, CWnd* parent) : m_templateId(templateId), m_parent(parent) {}

LRESULT CALLBACK CDialog::CreationHook(int code, WPARAM wParam, LPARAM lParam) {
  const HHOOK hook = t_pending.hook;
  if (code == HCBT_CREATEWND && t_pending.dialog && IsDialogWindow(reinterpret_cast<HWND>(wParam))) {
    // The first dialog window made after DoModal starts is ours. Windows may
    // make the thread's IME window just before it: that one is passed by.
    CWnd* dialog = t_pending.dialog;
    StopWatchingCreation();
    dialog->Hook(reinterpret_cast<HWND>(wParam));
  }
  return ::CallNextHookEx(hook, code, wParam, lParam);
}

INT_PTR CALLBACK CDialog::DialogProc(HWND hwnd, UINT msg, WPARAM, LPARAM lParam) {
  if (msg != WM_INITDIALOG) return FALSE;
  auto* dialog = reinterpret_cast<CDialog*>(lParam);
  if (!dialog->m_hWnd) dialog->Hook(hwnd);
  return dialog->OnInitDialog();
}

INT_PTR CDialog::DoModal() {
  EnsureCommonControls();
  t_pending.dialog = this;
  t_pending.hook = ::SetWindowsHookExA(WH_CBT, &CDialog::CreationHook, nullptr, ::GetCurrentThreadId());
  const INT_PTR result =
      ::DialogBoxParamA(AppInstance(), MAKEINTRESOURCEA(m_templateId), m_parent ? m_parent->m_hWnd : nullptr,
                        &CDialog::DialogProc, reinterpret_cast<LPARAM>(this));
  StopWatchingCreation();
  return result;
}

BOOL CDialog::UpdateData(BOOL save) {
  CDataExchange dx(this, save);
  DoDataExchange(&dx);
  return TRUE;
}

BOOL CDialog::OnInitDialog() {
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::DoDataExchange(CDataExchange*) {}

void CDialog::OnOK() {
  if (UpdateData(TRUE)) EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

BOOL CDialog::OnCommand(WPARAM wParam, LPARAM) {
  if (HIWORD(wParam) != BN_CLICKED) return FALSE;
  switch (LOWORD(wParam)) {
    case IDOK:
      OnOK();
      return TRUE;
    case IDCANCEL:
      OnCancel();
      return TRUE;
    case kIdAppExit:
      SendMessage(WM_CLOSE);
      return TRUE;
    default:
      return FALSE;
  }
}
