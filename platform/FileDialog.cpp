#include "platform/FileDialog.h"

#include <commdlg.h>

#include <vector>

CFileDialog::CFileDialog(BOOL open, const char* defaultExt, const char* fileName, DWORD flags,
                         const char* filter, CWnd* parent)
    : m_open(open),
      m_defaultExt(defaultExt ? defaultExt : ""),
      m_path(fileName ? fileName : ""),
      m_flags(flags | OFN_EXPLORER),
      m_parent(parent) {
  if (filter) {
    m_filter = filter;
    for (char& c : m_filter) {
      if (c == '|') c = '\0';
    }
  }
}

INT_PTR CFileDialog::DoModal() {
  std::vector<char> file(32768, '\0');
  m_path.copy(file.data(), file.size() - 1);
  OPENFILENAMEA ofn{};
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = m_parent ? m_parent->m_hWnd : nullptr;
  ofn.lpstrFilter = m_filter.empty() ? nullptr : m_filter.c_str();
  ofn.lpstrFile = file.data();
  ofn.nMaxFile = static_cast<DWORD>(file.size());
  ofn.lpstrDefExt = m_defaultExt.empty() ? nullptr : m_defaultExt.c_str();
  ofn.Flags = m_flags;
  const BOOL chosen = m_open ? ::GetOpenFileNameA(&ofn) : ::GetSaveFileNameA(&ofn);
  if (!chosen) return IDCANCEL;
  m_path = file.data();
  return IDOK;
}
