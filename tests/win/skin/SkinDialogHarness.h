#pragma once
// Shows the main template as a CSkinDialog for a test: the body runs while
// the dialog is on screen, away from the screen's top-left corner, with the
// cursor parked outside it and the board control hidden so the skin shows.
// The client is set to the skin's size (227 x 328), the size the template's
// dialog units give with the Windows dialog font (Wine's stand-in font has
// wider dialog units), and the buttons go where the main dialog puts them.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>

#include "framework/SkinDialog.h"
#include "res/resource.h"
#include "screen/InputPrimitives.h"
#include "tests/win/PumpUntil.h"
#include "tests/win/skin/PixelReading.h"

class SkinDialogHarness : public CSkinDialog {
 public:
  SkinDialogHarness() : CSkinDialog(IDD_KELVADI_DIALOG, IDB_SKIN, nullptr) {}

  std::function<void(SkinDialogHarness&)> whileShown;

  void SetCollapsedLook(BOOL expanded) {
    m_expanded = expanded;
    m_collapseOffset = 232;
  }
  RECT TextRect(int slot) const { return m_textRects[slot]; }
  HWND Item(int id) const { return ::GetDlgItem(m_hWnd, id); }
  // Paints what is pending and reads the client area back from the screen.
  Canvas Shown() {
    ::RedrawWindow(m_hWnd, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    WaitUntilScreenShows();
    return CaptureClient(m_hWnd);
  }
  // Pumps until the screen shows what the dialog has painted.
  void WaitUntilScreenShows() {
    if (!PumpUntil([this] { return ScreenShowsClient(m_hWnd); }))
      ADD_FAILURE() << "the screen does not show the dialog as painted";
  }

 protected:
  BOOL OnInitDialog() override {
    const BOOL result = CSkinDialog::OnInitDialog();
    RECT frame{0, 0, 227, 328};
    ::AdjustWindowRectEx(&frame, static_cast<DWORD>(::GetWindowLongPtrA(m_hWnd, GWL_STYLE)), TRUE,
                         static_cast<DWORD>(::GetWindowLongPtrA(m_hWnd, GWL_EXSTYLE)));
    SetWindowPos(nullptr, 320, 160, frame.right - frame.left, frame.bottom - frame.top, SWP_NOZORDER);
    ::ShowWindow(Item(IDC_BOARD), SW_HIDE);
    // The main dialog's fixed button layout.
    ::MoveWindow(Item(IDC_SHOWHINT), 16, 237, 90, 28, TRUE);
    ::MoveWindow(Item(IDC_PLAYHINT), 16, 271, 90, 28, TRUE);
    ::MoveWindow(Item(IDC_AUTOPLAY), 120, 237, 90, 28, TRUE);
    ::MoveWindow(Item(IDC_COLLAPSE), 120, 271, 90, 28, TRUE);
    ::SetCursorPos(1100, 900);
    SetTimer(kStartTimer, 30);
    return result;
  }
  void OnTimer(UINT_PTR id) override {
    if (id != kStartTimer) return CSkinDialog::OnTimer(id);
    KillTimer(kStartTimer);
    PumpUntil([this] { return IsWindowVisible() != FALSE; });
    WaitUntilScreenShows();
    if (whileShown) whileShown(*this);
    EndDialog(IDOK);
  }

 private:
  static constexpr UINT_PTR kStartTimer = 4711;
};

// The bitmap resource's own pixels.
inline Canvas ResourcePicture(UINT id) {
  HBITMAP bitmap = ::LoadBitmapA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id));
  Canvas picture = ReadBitmap(bitmap);
  ::DeleteObject(bitmap);
  return picture;
}
