#include "platform/DataExchange.h"

#include <commctrl.h>

#include "platform/Wnd.h"

HWND CDataExchange::Control(int id) const { return ::GetDlgItem(m_pDlgWnd->m_hWnd, id); }

void DDX_Control(CDataExchange* dx, int id, CWnd& control) {
  if (!control.m_hWnd) control.SubclassWindow(dx->Control(id));
}

void DDX_Check(CDataExchange* dx, int id, BOOL& value) {
  const HWND box = dx->Control(id);
  if (dx->m_bSaveAndValidate) {
    value = ::SendMessageA(box, BM_GETCHECK, 0, 0) == BST_CHECKED;
  } else {
    ::SendMessageA(box, BM_SETCHECK, value ? BST_CHECKED : BST_UNCHECKED, 0);
  }
}

void DDX_Text(CDataExchange* dx, int id, std::string& value) {
  CWnd control(dx->Control(id));
  if (dx->m_bSaveAndValidate) {
    value = control.GetWindowText();
  } else {
    control.SetWindowText(value);
  }
}

void DDX_CBIndex(CDataExchange* dx, int id, int& index) {
  const HWND combo = dx->Control(id);
  if (dx->m_bSaveAndValidate) {
    index = static_cast<int>(::SendMessageA(combo, CB_GETCURSEL, 0, 0));
  } else {
    ::SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
  }
}

void DDX_Slider(CDataExchange* dx, int id, int& position) {
  const HWND slider = dx->Control(id);
  if (dx->m_bSaveAndValidate) {
    position = static_cast<int>(::SendMessageA(slider, TBM_GETPOS, 0, 0));
  } else {
    ::SendMessageA(slider, TBM_SETPOS, TRUE, position);
  }
}
