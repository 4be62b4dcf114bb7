#pragma once
// CFileDialog: the system's open or save file dialog, run modally.
#include "platform/Wnd.h"  // windows.h before commdlg.h

#include <commdlg.h>

#include <string>

class CFileDialog {
 public:
  // open TRUE: an open dialog, else a save dialog. defaultExt is appended to
  // a name typed without one; fileName is the name shown at first; filter is
  // a list of "text|pattern|" pairs ending in "|", or null for none.
  CFileDialog(BOOL open, const char* defaultExt = nullptr, const char* fileName = nullptr,
              DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, const char* filter = nullptr,
              CWnd* parent = nullptr);

  // IDOK when the user chose a file, else IDCANCEL.
  INT_PTR DoModal();
  // The chosen file's full path.
  std::string GetPathName() const { return m_path; }

 private:
  BOOL m_open;
  std::string m_defaultExt;
  std::string m_path;
  std::string m_filter;  // with the system's zero separators
  DWORD m_flags;
  CWnd* m_parent;
};
