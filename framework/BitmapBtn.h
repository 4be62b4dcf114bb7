#pragma once
// CBitmapBtn: an owner-drawn push button showing one of four pictures
// (normal, hover, down, disabled). While the cursor is over it the button
// holds the mouse capture to notice when the cursor leaves; it shows a hand
// cursor.
#include "platform/Controls.h"
#include "platform/GdiObjects.h"

class CBitmapBtn : public CButton {
 public:
  CBitmapBtn() = default;
  ~CBitmapBtn() override;

  // Replaces the four pictures by the bitmap resources given; clears the
  // hover look and releases the mouse capture.
  BOOL LoadBitmaps(UINT normal, UINT hover, UINT down, UINT disabled);
  // Takes a hand cursor once: the one of the Windows folder's winhlp32.exe,
  // else the system's hand.
  void SetDefaultCursor();
  void DrawItem(LPDRAWITEMSTRUCT item) override;

 protected:
  void PreSubclassWindow() override;
  LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
  void OnMouseMove(UINT flags, POINT point) override;
  void OnKillFocus(HWND newFocus) override;
  void OnCaptureChanged(HWND newCapture) override;
  BOOL OnSetCursor(HWND hwnd, UINT hitTest, UINT message) override;
  BOOL OnEraseBkgnd(HDC) override { return FALSE; }

 private:
  BOOL m_hover = FALSE;
  CBitmap m_normal;
  CBitmap m_hoverPicture;
  CBitmap m_down;
  CBitmap m_disabled;
  HCURSOR m_handCursor = nullptr;  // our own copy
};
