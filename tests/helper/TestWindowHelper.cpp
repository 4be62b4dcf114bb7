// A small program that opens one top-level window for Windows tests, so that
// tests can find, capture and click real windows of another process. Start
// one per window to build a desktop.
//
//   kelvadi_test_window --title T [--class C] [--color RRGGBB]
//                       [--rect X Y W H] [--seconds N] [--hidden] [--minimised]
//                       [--bitmap FILE.bmp [--while-held]] [--child TITLE] [--log FILE]
//                       [--second TITLE X Y W H] [--topmost] [--clip L T R B] [--owner PID]
//
// --rect is the outer window rectangle. --bitmap paints a BMP file at the
// client area's top-left corner over the colour; with --while-held only
// while a mouse button pressed in the window is held, as a game shows its
// drop marks only while a tile is held. --child adds a child window
// with that title. --log appends one line per mouse message the client area
// receives, flushed at once: "<message> <x> <y> <key flags>" with client
// coordinates, e.g. "LBUTTONDOWN 40 30 1"; one per button message on the
// frame, with screen coordinates and the hit-test code, e.g.
// "NCLBUTTONDOWN 310 205 2"; and one per key message,
// "KEYDOWN <virtual key> 0 0" or "KEYUP <virtual key> 0 0". --second opens
// a second plain top-level window of the same process (shown first, so the
// main window stands above it), e.g. a game window beside its dialog.
// --topmost keeps the main window above every window that is not topmost.
// --clip confines the pointer to that screen rectangle (right and bottom
// excluded), as a full-screen game or a remote-desktop client does, from
// before the window is marked until it closes; like a cursor-lock tool it
// confines it again every 20 ms, since Wine frees the pointer
// whenever another window comes to the front.
//
// The window closes on WM_CLOSE, after N seconds, and when the process PID
// ends, so a test that dies never leaves it behind. A window with an owner
// lives as long as its test needs it, however slow the machine, unless
// --seconds is given; without an owner the default lifetime is 30 seconds.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tests/helper/TestWindowProperty.h"
#include "tools/intruders/MessageNames.h"

namespace {

constexpr UINT_PTR kLifetimeTimer = 1;
constexpr UINT_PTR kClipTimer = 2;

HBITMAP g_picture = nullptr;
bool g_whileHeld = false;
bool g_held = false;
bool g_clipped = false;
RECT g_clip{};
FILE* g_log = nullptr;

void PaintPicture(HWND hwnd) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  if (g_picture && (g_held || !g_whileHeld)) {
    BITMAP info{};
    GetObjectA(g_picture, sizeof info, &info);
    HDC memory = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(memory, g_picture);
    BitBlt(dc, 0, 0, info.bmWidth, info.bmHeight, memory, 0, 0, SRCCOPY);
    SelectObject(memory, old);
    DeleteDC(memory);
  }
  EndPaint(hwnd, &ps);
}

LRESULT CALLBACK WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (const char* name = KeyMessageName(msg); name && g_log) {
    std::fprintf(g_log, "%s %u 0 0\n", name, static_cast<unsigned>(wParam));
    std::fflush(g_log);
  }
  if (const char* name = MouseMessageName(msg); name && g_log) {
    std::fprintf(g_log, "%s %d %d %u\n", name, static_cast<short>(LOWORD(lParam)),
                 static_cast<short>(HIWORD(lParam)), static_cast<unsigned>(wParam));
    std::fflush(g_log);
  }
  switch (msg) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
      if (g_whileHeld) {
        // wParam holds the buttons down after this message.
        const bool held = (wParam & (MK_LBUTTON | MK_RBUTTON)) != 0;
        if (held && !g_held) SetCapture(hwnd);
        if (!held && g_held) ReleaseCapture();
        if (held != g_held) InvalidateRect(hwnd, nullptr, TRUE);
        g_held = held;
      }
      return DefWindowProcA(hwnd, msg, wParam, lParam);
    case WM_PAINT:
      PaintPicture(hwnd);
      return 0;
    case WM_TIMER:
      if (wParam == kLifetimeTimer) DestroyWindow(hwnd);
      if (wParam == kClipTimer) ClipCursor(&g_clip);
      return 0;
    case WM_DESTROY:
      if (g_clipped) ClipCursor(nullptr);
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
  std::string picture, child, log, second;
  int sx = 0, sy = 0, sw = 0, sh = 0;
  COLORREF color = RGB(255, 255, 255);
  int x = 200, y = 200, w = 300, h = 200, seconds = -1;
  HANDLE owner = nullptr;
  bool visible = true, minimised = false, topmost = false;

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
    } else if (is("--owner", 1)) {
      owner = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(std::strtoul(argv[++i], nullptr, 10)));
      if (!owner) return 7;
    } else if (is("--hidden", 0)) {
      visible = false;
    } else if (is("--minimised", 0)) {
      minimised = true;
    } else if (is("--bitmap", 1)) {
      picture = argv[++i];
    } else if (is("--while-held", 0)) {
      g_whileHeld = true;
    } else if (is("--child", 1)) {
      child = argv[++i];
    } else if (is("--log", 1)) {
      log = argv[++i];
    } else if (is("--topmost", 0)) {
      topmost = true;
    } else if (is("--clip", 4)) {
      g_clipped = true;
      g_clip.left = std::atoi(argv[++i]);
      g_clip.top = std::atoi(argv[++i]);
      g_clip.right = std::atoi(argv[++i]);
      g_clip.bottom = std::atoi(argv[++i]);
    } else if (is("--second", 5)) {
      second = argv[++i];
      sx = std::atoi(argv[++i]);
      sy = std::atoi(argv[++i]);
      sw = std::atoi(argv[++i]);
      sh = std::atoi(argv[++i]);
    } else {
      return 2;
    }
  }

  if (!picture.empty()) {
    g_picture = static_cast<HBITMAP>(
        LoadImageA(nullptr, picture.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
    if (!g_picture) return 5;
  }
  if (!log.empty() && !(g_log = std::fopen(log.c_str(), "a"))) return 6;

  HINSTANCE instance = GetModuleHandleA(nullptr);
  WNDCLASSA wc{};
  wc.lpfnWndProc = WindowProc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.hbrBackground = CreateSolidBrush(color);
  wc.lpszClassName = className.c_str();
  if (!RegisterClassA(&wc)) return 3;

  if (!second.empty()) {
    HWND other = CreateWindowExA(0, className.c_str(), second.c_str(), WS_OVERLAPPEDWINDOW, sx, sy, sw,
                                 sh, nullptr, nullptr, instance, nullptr);
    if (!other) return 4;
    ShowWindow(other, SW_SHOWNOACTIVATE);
  }
  HWND hwnd = CreateWindowExA(topmost ? WS_EX_TOPMOST : 0, className.c_str(), title.c_str(),
                              WS_OVERLAPPEDWINDOW, x, y, w, h,
                              nullptr, nullptr, instance, nullptr);
  if (!hwnd) return 4;
  if (!child.empty())
    CreateWindowExA(0, "STATIC", child.c_str(), WS_CHILD | WS_VISIBLE, 4, 4, 120, 20, hwnd,
                    nullptr, instance, nullptr);
  if (visible) ShowWindow(hwnd, minimised ? SW_SHOWMINNOACTIVE : SW_SHOW);
  if (seconds < 0) seconds = owner ? 0 : 30;
  if (seconds > 0) SetTimer(hwnd, kLifetimeTimer, static_cast<UINT>(seconds) * 1000u, nullptr);
  UpdateWindow(hwnd);
  if (g_clipped) {
    if (!ClipCursor(&g_clip)) return 8;
    SetTimer(hwnd, kClipTimer, 20, nullptr);
  }
  // Marks the window tests look for among the process's top-level windows,
  // which include a hidden one the system adds for text input. Marked only
  // once shown: the window turns visible early in ShowWindow, which then
  // activates it and only last moves it to the top, so a test that went on
  // at "visible" could see it jump above a window the test had just raised.
  SetPropA(hwnd, kTestWindowProperty, hwnd);

  for (bool running = true; running;) {
    const DWORD woke = MsgWaitForMultipleObjectsEx(owner ? 1 : 0, &owner, INFINITE, QS_ALLINPUT,
                                                   MWMO_INPUTAVAILABLE);
    if (owner && woke == WAIT_OBJECT_0) break;  // the test has ended
    MSG msg;
    while (running && PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      running = msg.message != WM_QUIT;
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
  }
  if (owner) CloseHandle(owner);
  if (g_log) std::fclose(g_log);
  RemovePropA(hwnd, kTestWindowProperty);
  if (g_picture) DeleteObject(g_picture);
  DeleteObject(wc.hbrBackground);
  return 0;
}
