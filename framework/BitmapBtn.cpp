#include "framework/BitmapBtn.h"

#include <string>

#include "platform/Dc.h"

namespace {

// Cursor resource 106 of winhlp32.exe is a hand.
constexpr WORD kWinHelpHandCursor = 106;

HCURSOR CopyOfWinHelpHand() {
  char folder[MAX_PATH] = {};
  const UINT length = ::GetWindowsDirectoryA(folder, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return nullptr;
  const std::string path = std::string(folder) + "\\winhlp32.exe";
  // Only its resources are wanted: map it as data, run none of its code.
  HMODULE module = ::LoadLibraryExA(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (!module) return nullptr;
  HCURSOR copy = nullptr;
  if (HCURSOR hand = ::LoadCursorA(module, MAKEINTRESOURCEA(kWinHelpHandCursor))) {
    copy = static_cast<HCURSOR>(::CopyImage(hand, IMAGE_CURSOR, 0, 0, 0));
  }
  ::FreeLibrary(module);
  return copy;
}

}  // namespace

CBitmapBtn::~CBitmapBtn() {
  if (m_handCursor) ::DestroyCursor(m_handCursor);
}

BOOL CBitmapBtn::LoadBitmaps(UINT normal, UINT hover, UINT down, UINT disabled) {
  m_normal.DeleteObject();
  m_hoverPicture.DeleteObject();
  m_down.DeleteObject();
  m_disabled.DeleteObject();
  const BOOL loaded = m_normal.LoadBitmap(normal) & m_hoverPicture.LoadBitmap(hover) & m_down.LoadBitmap(down) &
                      m_disabled.LoadBitmap(disabled);
  m_hover = FALSE;
  if (::GetCapture() == m_hWnd) ::ReleaseCapture();
  return loaded;
}

void CBitmapBtn::SetDefaultCursor() {
  if (m_handCursor) return;
  m_handCursor = CopyOfWinHelpHand();
  if (!m_handCursor) {
    m_handCursor = static_cast<HCURSOR>(::CopyImage(::LoadCursorA(nullptr, IDC_HAND), IMAGE_CURSOR, 0, 0, 0));
  }
}

void CBitmapBtn::PreSubclassWindow() {
  ModifyStyle(0, BS_OWNERDRAW, SWP_FRAMECHANGED);
  CButton::PreSubclassWindow();
  ModifyStyle(WS_TABSTOP, 0);
  SetDefaultCursor();
}

LRESULT CBitmapBtn::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
  // A disabled button gets no mouse input that could end the hover look, and
  // the hover picture would hide the disabled one.
  if (msg == WM_ENABLE && !wParam && m_hover) {
    m_hover = FALSE;
    if (::GetCapture() == m_hWnd) ::ReleaseCapture();
    Invalidate(TRUE);
  }
  return CButton::WindowProc(msg, wParam, lParam);
}

void CBitmapBtn::DrawItem(LPDRAWITEMSTRUCT item) {
  const CBitmap* picture = &m_normal;
  if (item->itemState & ODS_SELECTED) {
    picture = &m_down;
  } else if (m_hover) {
    picture = &m_hoverPicture;
  } else if (item->itemState & ODS_DISABLED) {
    picture = &m_disabled;
  }
  if (!picture->GetSafeHandle()) return;  // a missing picture does not show
  CDC dc(item->hDC);
  CDC memory;
  memory.CreateCompatibleDC(item->hDC);
  ScopedSelect selected(memory, picture->GetSafeHandle());
  const RECT client = GetClientRect();
  dc.BitBlt(0, 0, client.right, client.bottom, memory, 0, 0, SRCCOPY);
}

void CBitmapBtn::OnMouseMove(UINT flags, POINT point) {
  CButton::OnMouseMove(flags, point);
  const bool buttonHeld = (flags & MK_LBUTTON) != 0;
  if (buttonHeld && !m_hover) return;
  if (::GetCapture() != m_hWnd && ::GetActiveWindow() && (GetOwner() || GetParent())) {
    m_hover = TRUE;
    ::SetCapture(m_hWnd);
    Invalidate(TRUE);
    return;
  }
  POINT screen = point;
  ClientToScreen(&screen);
  const HWND under = ::WindowFromPoint(screen);
  if (!under || under == m_hWnd) return;
  // The cursor has left the button.
  if (m_hover) {
    m_hover = FALSE;
    Invalidate(TRUE);
  }
  if (!buttonHeld) ::ReleaseCapture();
}

void CBitmapBtn::OnKillFocus(HWND newFocus) {
  CButton::OnKillFocus(newFocus);
  m_hover = FALSE;
  Invalidate(TRUE);
}

void CBitmapBtn::OnCaptureChanged(HWND newCapture) {
  // The capture is already gone, and releasing it now would take it from its
  // new owner. Another window taking it ends the hover look.
  if (m_hover) {
    if (newCapture && newCapture != m_hWnd) m_hover = FALSE;
    Invalidate(TRUE);
  }
  CButton::OnCaptureChanged(newCapture);
}

BOOL CBitmapBtn::OnSetCursor(HWND, UINT, UINT) {
  if (!m_handCursor) return FALSE;
  ::SetCursor(m_handCursor);
  return TRUE;
}
