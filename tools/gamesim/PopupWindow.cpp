#include "tools/gamesim/PopupWindow.h"

namespace {

void RegisterPopupClass() {
  WNDCLASSA wc{};
  wc.lpfnWndProc = DefWindowProcA;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  // A stock brush: nothing to delete.
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(DKGRAY_BRUSH));
  wc.lpszClassName = PopupWindow::kClass;
  RegisterClassA(&wc);  // fails harmlessly once registered
}

const char* ButtonName(UINT msg) {
  switch (msg) {
    case WM_LBUTTONDOWN: case WM_LBUTTONUP: case WM_NCLBUTTONDOWN: case WM_NCLBUTTONUP: return "left";
    case WM_RBUTTONDOWN: case WM_RBUTTONUP: case WM_NCRBUTTONDOWN: case WM_NCRBUTTONUP: return "right";
    default: return "middle";
  }
}

}  // namespace

PopupWindow::~PopupWindow() {
  if (m_hWnd) DestroyWindow(m_hWnd);
}

bool PopupWindow::Open(const gamesim::PopupPlace& place) {
  RegisterPopupClass();
  const gamesim::WindowRect& r = place.rect;
  HWND hwnd = CreateWindowExA(place.topmost ? WS_EX_TOPMOST : 0, kClass, kTitle, WS_OVERLAPPEDWINDOW, r.x, r.y,
                              r.width, r.height, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  if (!hwnd || !SubclassWindow(hwnd)) {
    if (hwnd) DestroyWindow(hwnd);
    return false;
  }
  ShowWindow(SW_SHOWNOACTIVATE);
  UpdateWindow();
  return true;
}

LRESULT PopupWindow::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_LBUTTONDOWN: case WM_LBUTTONUP: case WM_RBUTTONDOWN: case WM_RBUTTONUP:
    case WM_MBUTTONDOWN: case WM_MBUTTONUP: {
      // Client coordinates; the log says where on the screen.
      POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
      ClientToScreen(&at);
      const bool down = msg == WM_LBUTTONDOWN || msg == WM_RBUTTONDOWN || msg == WM_MBUTTONDOWN;
      onInput_(std::string(down ? "press " : "release ") + ButtonName(msg) + " " + std::to_string(at.x) + " " +
               std::to_string(at.y));
      return 0;
    }
    case WM_NCLBUTTONDOWN: case WM_NCLBUTTONUP: case WM_NCRBUTTONDOWN: case WM_NCRBUTTONUP: {
      // On the frame or the caption: screen coordinates already.
      const bool down = msg == WM_NCLBUTTONDOWN || msg == WM_NCRBUTTONDOWN;
      onInput_(std::string(down ? "press " : "release ") + ButtonName(msg) + " " +
               std::to_string(static_cast<short>(LOWORD(lParam))) + " " +
               std::to_string(static_cast<short>(HIWORD(lParam))));
      return CWnd::WindowProc(msg, wParam, lParam);
    }
    case WM_KEYDOWN: case WM_SYSKEYDOWN: case WM_KEYUP: case WM_SYSKEYUP:
      onInput_(std::string(msg == WM_KEYDOWN || msg == WM_SYSKEYDOWN ? "key down " : "key up ") +
               std::to_string(static_cast<int>(wParam)));
      return CWnd::WindowProc(msg, wParam, lParam);
    default:
      return CWnd::WindowProc(msg, wParam, lParam);
  }
}
