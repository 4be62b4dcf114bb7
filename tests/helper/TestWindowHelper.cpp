// A small program that opens one top-level window for Windows tests, so that
// tests can find, capture and click a real window of another process.
//
//   kelvadi_test_window --title T [--class C] [--color RRGGBB]
//                       [--rect X Y W H] [--seconds N]
//
// The window closes on WM_CLOSE or after N seconds (default 30), so a test
// that dies never leaves it behind.
#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr UINT_PTR kLifetimeTimer = 1;

LRESULT CALLBACK WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_TIMER:
      if (wParam == kLifetimeTimer) DestroyWindow(hwnd);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcA(hwnd, msg, wParam, lParam);
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::string title = "Kelvadi test window";
  std::string className = "KelvadiTestWindow";
  COLORREF color = RGB(255, 255, 255);
  int x = 200, y = 200, w = 300, h = 200, seconds = 30;

  for (int i = 1; i < argc; ++i) {
    const auto is = [&](const char* flag, int values) {
      return std::strcmp(argv[i], flag) == 0 && i + values < argc;
    };
    if (is("--title", 1)) {
      title = argv[++i];
    } else if (is("--class", 1)) {
      className = argv[++i];
    } else if (is("--color", 1)) {
      const unsigned long rgb = std::strtoul(argv[++i], nullptr, 16);
      color = RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
    } else if (is("--rect", 4)) {
      x = std::atoi(argv[++i]);
      y = std::atoi(argv[++i]);
      w = std::atoi(argv[++i]);
      h = std::atoi(argv[++i]);
    } else if (is("--seconds", 1)) {
      seconds = std::atoi(argv[++i]);
    } else {
      return 2;
    }
  }

  HINSTANCE instance = GetModuleHandleA(nullptr);
  WNDCLASSA wc{};
  wc.lpfnWndProc = WindowProc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.hbrBackground = CreateSolidBrush(color);
  wc.lpszClassName = className.c_str();
  if (!RegisterClassA(&wc)) return 3;

  HWND hwnd = CreateWindowExA(0, className.c_str(), title.c_str(), WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                              x, y, w, h, nullptr, nullptr, instance, nullptr);
  if (!hwnd) return 4;
  SetTimer(hwnd, kLifetimeTimer, static_cast<UINT>(seconds) * 1000u, nullptr);
  UpdateWindow(hwnd);

  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  DeleteObject(wc.hbrBackground);
  return 0;
}
