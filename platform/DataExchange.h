#pragma once
// Data exchange between a dialog's controls and its members, run by
// CDialog::UpdateData through the dialog's DoDataExchange.
#include <windows.h>

#include <string>

class CWnd;

class CDataExchange {
 public:
  CDataExchange(CWnd* dialog, BOOL save) : m_pDlgWnd(dialog), m_bSaveAndValidate(save) {}
  HWND Control(int id) const;

  CWnd* m_pDlgWnd;
  BOOL m_bSaveAndValidate;  // TRUE: controls -> members
};

// Binds a control of the dialog to a C++ object once (subclassing it).
void DDX_Control(CDataExchange* dx, int id, CWnd& control);
// Check box state as a BOOL (checked = TRUE).
void DDX_Check(CDataExchange* dx, int id, BOOL& value);
// Window text of an edit or label.
void DDX_Text(CDataExchange* dx, int id, std::string& value);
// Selected index of a combo box; -1 when nothing is selected.
void DDX_CBIndex(CDataExchange* dx, int id, int& index);
// Thumb position of a trackbar.
void DDX_Slider(CDataExchange* dx, int id, int& position);
