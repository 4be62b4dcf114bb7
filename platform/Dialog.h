#pragma once
// CDialog: a modal dialog made from a dialog template of the program's
// resources. The object receives every message of the dialog window from its
// creation on, so OnSize sees the first size before OnInitDialog runs.
#include "platform/Wnd.h"

class CDataExchange;

class CDialog : public CWnd {
 public:
  CDialog(UINT templateId, CWnd* parent);

  // Shows the dialog and returns the value given to EndDialog (IDOK,
  // IDCANCEL, ...), or -1 when the dialog could not be created.
  INT_PTR DoModal();
  void EndDialog(INT_PTR result) { ::EndDialog(m_hWnd, result); }

  // Moves data between the controls and the members: save TRUE reads the
  // controls, FALSE fills them.
  BOOL UpdateData(BOOL save = TRUE);

 protected:
  // Base initialisation: fills the controls from the members (and binds the
  // controls named in DoDataExchange). Returns TRUE to let the dialog set the
  // focus.
  virtual BOOL OnInitDialog();
  virtual void DoDataExchange(CDataExchange* dx);
  virtual void OnOK();
  virtual void OnCancel();
  // OK, Cancel and the program's Exit command.
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  static INT_PTR CALLBACK DialogProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK CreationHook(int code, WPARAM wParam, LPARAM lParam);

  UINT m_templateId;
  CWnd* m_parent;
};
