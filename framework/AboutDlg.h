#pragma once
// CAboutDlg: the modal About box (template 100) with the maker's two links,
// drawn in blue over hidden areas that also serve as their hit areas, and two
// notices in a small font.
#include "platform/Dialog.h"
#include "platform/GdiObjects.h"

class CAboutDlg : public CDialog {
 public:
  CAboutDlg();
  ~CAboutDlg() override;

 protected:
  void OnPaint() override;
  void OnMouseMove(UINT flags, POINT point) override;
  void OnLButtonDown(UINT flags, POINT point) override;

  // Opens a web page in the default browser; a page that cannot be opened is ignored.
  virtual void OpenPage(const char* url);

 private:
  // The link area (1062 or 1063) under the cursor, or 0.
  int LinkUnderCursor() const;

  CFont m_noticeFont;
};
