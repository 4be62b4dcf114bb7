// Other programs' windows for end-to-end runs: opens ordinary top-level
// windows, moves and closes them on a schedule, and logs every mouse button
// and key message they receive and where every synthesised button press and
// key goes (scripts/play-games.py --intruders).
//
//   kelvadi-intruders --schedule FILE --log FILE [--game-title TITLE]
//                     [--repeat SECONDS] [--seconds LIFETIME]
//
// The schedule has one event a line, at seconds from the start (decimals
// allowed); '#' starts a comment:
//   T open NAME X Y W H [topmost] [noactivate] [clickthrough]
//                                                a window titled NAME
//   T move NAME X Y
//   T close NAME
// A click-through window is what GPU, chat and screen-recorder overlays are:
// an untitled borderless layered window of class "KelvadiOverlay" that takes
// neither input nor the focus (WS_EX_LAYERED | WS_EX_TRANSPARENT |
// WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE), see-through by a colour key but for
// its counter, a small green box in its bottom-right corner.
// With --repeat the schedule runs again every SECONDS (its times must lie
// below that). The program ends after LIFETIME seconds (default 3600).
//
// Log lines, flushed at once, milliseconds from the start first:
//   T hooks ready                         the hooks below are in place (or
//   T hooks missing: mouse 0|1 keys 0|1   which of them could not be set)
//   T open|move|close NAME ...            as the schedule did it
//   T closed NAME                         closed otherwise (its close box)
//   T window NAME MESSAGE X Y             a message a window received, screen
//                                         point (keys: the virtual key and 0)
//   T input MESSAGE X Y injected|real ON TITLE
//                                         a button press or release or key
//                                         seen by the low-level hooks, before
//                                         any window gets it (on a thread of
//                                         their own: the system holds every
//                                         press and key until they answer,
//                                         and the windows' thread must not
//                                         hold them while it opens and
//                                         activates one): ON is "game"
//                                         (a window of the game's process),
//                                         "intruder", or "other", for the top-
//                                         level window under the point
//                                         (keys: the foreground window)
// Exit 2 on a bad command line or schedule.
#include <windows.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "tools/intruders/MessageNames.h"

namespace {

constexpr char kClassName[] = "KelvadiIntruder";
constexpr char kOverlayClassName[] = "KelvadiOverlay";
// What a click-through window shows through: every pixel of this colour.
constexpr COLORREF kSeeThrough = RGB(255, 0, 255);
constexpr COLORREF kCounterColour = RGB(0, 200, 0);
constexpr int kCounterWidth = 64, kCounterHeight = 20;
constexpr UINT_PTR kScheduleTimer = 1;
constexpr UINT kScheduleTickMs = 20;

struct Event {
  ULONGLONG ms = 0;
  std::string kind, name;
  int x = 0, y = 0, w = 0, h = 0;
  bool topmost = false, noActivate = false, clickThrough = false;
};

FILE* g_log = nullptr;
ULONGLONG g_start = 0;
std::string g_gameTitle;
std::map<std::string, HWND> g_windows;
std::vector<Event> g_schedule;
ULONGLONG g_repeatMs = 0;
ULONGLONG g_lifetimeMs = 3600000;
size_t g_next = 0;
ULONGLONG g_cycleStart = 0;

ULONGLONG Now() { return ::GetTickCount64() - g_start; }

std::mutex g_logLock;  // the hooks' thread logs too

void Log(const char* format, ...) {
  const std::lock_guard<std::mutex> hold(g_logLock);
  if (!g_log) return;
  std::fprintf(g_log, "%llu ", Now());
  va_list args;
  va_start(args, format);
  std::vfprintf(g_log, format, args);
  va_end(args);
  std::fputc('\n', g_log);
  std::fflush(g_log);
}

// Read without a message to the window's thread, which the hooks must never
// wait for.
std::string Title(HWND window) {
  wchar_t wide[256] = {};
  ::InternalGetWindowText(window, wide, ARRAYSIZE(wide));
  char text[256 * 3] = {};
  ::WideCharToMultiByte(CP_UTF8, 0, wide, -1, text, sizeof text, nullptr, nullptr);
  return text;
}

std::string NameOf(HWND window) {
  for (const auto& [name, hwnd] : g_windows)
    if (hwnd == window) return name;
  return "?";
}

// "game", "intruder" or "other" for a top-level window.
const char* Owner(HWND root) {
  if (!root) return "other";
  DWORD pid = 0;
  ::GetWindowThreadProcessId(root, &pid);
  if (pid == ::GetCurrentProcessId()) return "intruder";
  // Looked up each time: the game may start, end or start again meanwhile.
  DWORD gamePid = 0;
  if (HWND game = g_gameTitle.empty() ? nullptr : ::FindWindowA(nullptr, g_gameTitle.c_str()))
    ::GetWindowThreadProcessId(game, &gamePid);
  return gamePid && pid == gamePid ? "game" : "other";
}

void LogInput(const char* message, POINT p, bool injected, HWND root) {
  Log("input %s %ld %ld %s %s %s", message, p.x, p.y, injected ? "injected" : "real", Owner(root),
      Title(root).c_str());
}

const char* HookButtonName(WPARAM message) {
  switch (message) {
    case WM_LBUTTONDOWN: return "LBUTTONDOWN";
    case WM_LBUTTONUP: return "LBUTTONUP";
    case WM_RBUTTONDOWN: return "RBUTTONDOWN";
    case WM_RBUTTONUP: return "RBUTTONUP";
    case WM_MBUTTONDOWN: return "MBUTTONDOWN";
    case WM_MBUTTONUP: return "MBUTTONUP";
    default: return nullptr;
  }
}

LRESULT CALLBACK MouseHook(int code, WPARAM message, LPARAM data) {
  if (code == HC_ACTION) {
    if (const char* name = HookButtonName(message)) {
      const auto* info = reinterpret_cast<const MSLLHOOKSTRUCT*>(data);
      LogInput(name, info->pt, (info->flags & LLMHF_INJECTED) != 0,
               ::GetAncestor(::WindowFromPoint(info->pt), GA_ROOT));
    }
  }
  return ::CallNextHookEx(nullptr, code, message, data);
}

LRESULT CALLBACK KeyHook(int code, WPARAM message, LPARAM data) {
  if (code == HC_ACTION) {
    if (const char* name = KeyMessageName(static_cast<UINT>(message))) {
      const auto* info = reinterpret_cast<const KBDLLHOOKSTRUCT*>(data);
      LogInput(name, POINT{static_cast<LONG>(info->vkCode), 0}, (info->flags & LLKHF_INJECTED) != 0,
               ::GetAncestor(::GetForegroundWindow(), GA_ROOT));
    }
  }
  return ::CallNextHookEx(nullptr, code, message, data);
}

// The low-level hooks on a thread that does nothing else, so that they answer
// at once whatever the windows' thread is doing.
class HookThread {
 public:
  HookThread() {
    ready_ = ::CreateEventA(nullptr, TRUE, FALSE, nullptr);
    if (ready_) thread_ = ::CreateThread(nullptr, 0, Run, this, 0, &id_);
    if (thread_) ::WaitForSingleObject(ready_, INFINITE);
  }
  ~HookThread() {
    if (thread_) {
      ::PostThreadMessageA(id_, WM_QUIT, 0, 0);
      ::WaitForSingleObject(thread_, INFINITE);
      ::CloseHandle(thread_);
    }
    if (ready_) ::CloseHandle(ready_);
  }
  HookThread(const HookThread&) = delete;
  HookThread& operator=(const HookThread&) = delete;

  bool mouse = false, keys = false;

 private:
  static DWORD WINAPI Run(LPVOID self) {
    auto& me = *static_cast<HookThread*>(self);
    MSG msg;
    ::PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE);  // the queue, before anyone posts WM_QUIT
    const HINSTANCE instance = ::GetModuleHandleA(nullptr);
    const HHOOK mouse = ::SetWindowsHookExA(WH_MOUSE_LL, MouseHook, instance, 0);
    const HHOOK keys = ::SetWindowsHookExA(WH_KEYBOARD_LL, KeyHook, instance, 0);
    me.mouse = mouse != nullptr;
    me.keys = keys != nullptr;
    ::SetEvent(me.ready_);
    while (::GetMessageA(&msg, nullptr, 0, 0) > 0) ::DispatchMessageA(&msg);
    if (mouse) ::UnhookWindowsHookEx(mouse);
    if (keys) ::UnhookWindowsHookEx(keys);
    return 0;
  }

  HANDLE ready_ = nullptr, thread_ = nullptr;
  DWORD id_ = 0;
};

void Apply(const Event& e) {
  const auto found = g_windows.find(e.name);
  HWND window = found == g_windows.end() ? nullptr : found->second;
  if (e.kind == "open" && !window) {
    const DWORD exStyle = (e.topmost ? WS_EX_TOPMOST : 0) |
                          (e.clickThrough ? WS_EX_LAYERED | WS_EX_TRANSPARENT | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE : 0);
    window = ::CreateWindowExA(exStyle, e.clickThrough ? kOverlayClassName : kClassName,
                               e.clickThrough ? "" : e.name.c_str(),
                               e.clickThrough ? WS_POPUP : WS_OVERLAPPEDWINDOW, e.x, e.y, e.w, e.h, nullptr, nullptr,
                               ::GetModuleHandleA(nullptr), nullptr);
    if (!window) return;
    if (e.clickThrough) ::SetLayeredWindowAttributes(window, kSeeThrough, 255, LWA_COLORKEY);
    g_windows[e.name] = window;
    ::ShowWindow(window, e.noActivate || e.clickThrough ? SW_SHOWNOACTIVATE : SW_SHOW);
    ::UpdateWindow(window);
    Log("open %s %d %d %d %d%s%s%s", e.name.c_str(), e.x, e.y, e.w, e.h, e.topmost ? " topmost" : "",
        e.noActivate ? " noactivate" : "", e.clickThrough ? " clickthrough" : "");
  } else if (e.kind == "move" && window) {
    ::SetWindowPos(window, nullptr, e.x, e.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    Log("move %s %d %d", e.name.c_str(), e.x, e.y);
  } else if (e.kind == "close" && window) {
    Log("close %s", e.name.c_str());
    g_windows.erase(e.name);
    ::DestroyWindow(window);
  }
}

void RunSchedule() {
  const ULONGLONG now = Now();
  if (now >= g_lifetimeMs) {
    ::PostQuitMessage(0);
    return;
  }
  while (g_next < g_schedule.size() && g_cycleStart + g_schedule[g_next].ms <= now) Apply(g_schedule[g_next++]);
  if (g_next == g_schedule.size() && g_repeatMs && now >= g_cycleStart + g_repeatMs) {
    g_next = 0;
    g_cycleStart += g_repeatMs;
  }
}

LRESULT CALLBACK WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (const char* name = MouseMessageName(msg); name && msg != WM_MOUSEMOVE) {
    POINT p{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    if (msg >= WM_MOUSEFIRST) ::ClientToScreen(hwnd, &p);  // the frame's come in screen points
    Log("window %s %s %ld %ld", NameOf(hwnd).c_str(), name, p.x, p.y);
  } else if (const char* key = KeyMessageName(msg)) {
    Log("window %s %s %u 0", NameOf(hwnd).c_str(), key, static_cast<unsigned>(wParam));
  }
  if (msg == WM_TIMER && wParam == kScheduleTimer) {
    RunSchedule();
    return 0;
  }
  if (msg == WM_DESTROY) {
    // Closed by a click on its close box too: forget it then.
    const std::string name = NameOf(hwnd);
    if (g_windows.erase(name) && name != "?") Log("closed %s", name.c_str());
  }
  return ::DefWindowProcA(hwnd, msg, wParam, lParam);
}

// A click-through window: see-through but for its counter.
LRESULT CALLBACK OverlayProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg != WM_PAINT) return WindowProc(hwnd, msg, wParam, lParam);
  PAINTSTRUCT paint;
  const HDC dc = ::BeginPaint(hwnd, &paint);
  RECT client{};
  ::GetClientRect(hwnd, &client);
  const HBRUSH seeThrough = ::CreateSolidBrush(kSeeThrough), counter = ::CreateSolidBrush(kCounterColour);
  ::FillRect(dc, &client, seeThrough);
  const RECT box{client.right - kCounterWidth, client.bottom - kCounterHeight, client.right, client.bottom};
  ::FillRect(dc, &box, counter);
  ::DeleteObject(seeThrough);
  ::DeleteObject(counter);
  ::EndPaint(hwnd, &paint);
  return 0;
}

bool ReadSchedule(const std::string& path) {
  std::ifstream file(path);
  if (!file) return false;
  std::string line;
  while (std::getline(file, line)) {
    line = line.substr(0, line.find('#'));
    std::istringstream words(line);
    double seconds = 0;
    Event e;
    if (!(words >> seconds)) {
      if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
      return false;
    }
    if (seconds < 0 || !(words >> e.kind >> e.name)) return false;
    e.ms = static_cast<ULONGLONG>(seconds * 1000.0 + 0.5);
    if (e.kind == "open") {
      if (!(words >> e.x >> e.y >> e.w >> e.h) || e.w <= 0 || e.h <= 0) return false;
      for (std::string flag; words >> flag;) {
        if (flag == "topmost") {
          e.topmost = true;
        } else if (flag == "noactivate") {
          e.noActivate = true;
        } else if (flag == "clickthrough") {
          e.clickThrough = true;
        } else {
          return false;
        }
      }
    } else if (e.kind == "move") {
      if (!(words >> e.x >> e.y)) return false;
    } else if (e.kind != "close") {
      return false;
    }
    g_schedule.push_back(e);
  }
  std::stable_sort(g_schedule.begin(), g_schedule.end(), [](const Event& a, const Event& b) { return a.ms < b.ms; });
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::string schedule, log;
  for (int i = 1; i < argc; ++i) {
    const auto is = [&](const char* flag) { return std::strcmp(argv[i], flag) == 0 && i + 1 < argc; };
    if (is("--schedule")) {
      schedule = argv[++i];
    } else if (is("--log")) {
      log = argv[++i];
    } else if (is("--game-title")) {
      g_gameTitle = argv[++i];
    } else if (is("--repeat")) {
      g_repeatMs = static_cast<ULONGLONG>(std::atof(argv[++i]) * 1000.0);
    } else if (is("--seconds")) {
      g_lifetimeMs = static_cast<ULONGLONG>(std::atof(argv[++i]) * 1000.0);
    } else {
      std::fprintf(stderr, "kelvadi-intruders: unknown argument %s\n", argv[i]);
      return 2;
    }
  }
  if (schedule.empty() || log.empty() || !ReadSchedule(schedule)) {
    std::fprintf(stderr, "kelvadi-intruders: needs --schedule FILE (a valid one) and --log FILE\n");
    return 2;
  }
  if (g_repeatMs && !g_schedule.empty() && g_schedule.back().ms >= g_repeatMs) {
    std::fprintf(stderr, "kelvadi-intruders: the schedule is longer than --repeat\n");
    return 2;
  }
  // Screen points as the hooks and the game see them, whatever the DPI.
  ::SetProcessDPIAware();
  if (!(g_log = std::fopen(log.c_str(), "a"))) return 2;
  g_start = ::GetTickCount64();

  const HINSTANCE instance = ::GetModuleHandleA(nullptr);
  WNDCLASSA wc{};
  wc.lpfnWndProc = WindowProc;
  wc.hInstance = instance;
  wc.hCursor = ::LoadCursor(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_INFOBK + 1);
  wc.lpszClassName = kClassName;
  if (!::RegisterClassA(&wc)) return 1;
  wc.lpfnWndProc = OverlayProc;
  wc.hbrBackground = nullptr;  // painted whole, see-through colour first
  wc.lpszClassName = kOverlayClassName;
  if (!::RegisterClassA(&wc)) return 1;
  // A message-only window keeps the schedule's timer while no window is open.
  const HWND clock = ::CreateWindowExA(0, kClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance, nullptr);
  if (!clock) return 1;
  const HookThread hooks;
  if (hooks.mouse && hooks.keys) {
    Log("hooks ready");
  } else {
    Log("hooks missing: mouse %d keys %d", hooks.mouse, hooks.keys);
  }
  ::SetTimer(clock, kScheduleTimer, kScheduleTickMs, nullptr);
  RunSchedule();

  MSG msg;
  while (::GetMessageA(&msg, nullptr, 0, 0) > 0) {
    ::TranslateMessage(&msg);
    ::DispatchMessageA(&msg);
  }
  // Each window forgets itself as it goes: close them from a copy.
  const auto open = g_windows;
  for (const auto& [name, window] : open) ::DestroyWindow(window);
  ::DestroyWindow(clock);
  const std::lock_guard<std::mutex> hold(g_logLock);  // the hooks may still log
  std::fclose(g_log);
  g_log = nullptr;
  return 0;
}
