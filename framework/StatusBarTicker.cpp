#include "framework/StatusBarTicker.h"

#include <process.h>

#include <ctime>

#include "framework/TickerDownload.h"
#include "framework/TickerFile.h"
#include "framework/TickerText.h"
#include "platform/Dc.h"
#include "platform/GdiObjects.h"
#include "platform/Wnd.h"

namespace {

constexpr char kClassName[] = "MyStatusBarClass";
constexpr UINT_PTR kScrollTimer = 1;
constexpr UINT_PTR kRebuildTimer = 2;
constexpr DWORD kExitWaitMs = 1000;

// The strip's window class with its background brush, for the thread's lifetime.
class TickerClass {
 public:
  explicit TickerClass(COLORREF background) {
    CBrush brush;
    brush.CreateSolidBrush(background);
    WNDCLASSA wc{};
    wc.lpfnWndProc = TickerWndProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    wc.hbrBackground = brush;
    wc.lpszClassName = kClassName;
    registered_ = RegisterClassA(&wc) != 0;
    // A registered class owns its background brush: unregistering deletes it.
    if (registered_) brush.Detach();
  }
  ~TickerClass() {
    if (registered_) UnregisterClassA(kClassName, GetModuleHandleA(nullptr));
  }
  TickerClass(const TickerClass&) = delete;
  TickerClass& operator=(const TickerClass&) = delete;

 private:
  bool registered_ = false;
};

// Destroys the strip on every way out of the thread.
class WindowScope {
 public:
  explicit WindowScope(HWND wnd) : wnd_(wnd) {}
  ~WindowScope() {
    if (wnd_ && IsWindow(wnd_)) DestroyWindow(wnd_);
  }
  WindowScope(const WindowScope&) = delete;
  WindowScope& operator=(const WindowScope&) = delete;
  HWND get() const { return wnd_; }

 private:
  HWND wnd_;
};

// One paint: the background comes from the class brush; a text wider than the
// strip moves on one character.
void PaintTicker(HWND wnd, const std::string& text, size_t& scroll, COLORREF textColor) {
  CWnd strip(wnd);
  RECT client = strip.GetClientRect();
  CPaintDC dc(&strip);
  dc.SetBkMode(TRANSPARENT);
  int fit = 0;
  SIZE extent{};
  GetTextExtentExPointA(dc, text.c_str(), static_cast<int>(text.size()), client.right - client.left, &fit,
                        nullptr, &extent);
  const std::string shown = TickerFrame(text, static_cast<size_t>(fit), scroll);
  dc.SetTextColor(textColor);
  // The maker's text as written: "&" is no mnemonic prefix here.
  dc.DrawText(shown, &client, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

// The placeholder's rectangle in the parent's client coordinates.
bool PlaceholderRect(HWND parent, HWND place, RECT& r) {
  if (!GetWindowRect(place, &r)) return false;
  POINT corners[2] = {{r.left, r.top}, {r.right, r.bottom}};
  if (!ScreenToClient(parent, &corners[0]) || !ScreenToClient(parent, &corners[1])) return false;
  r = {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
  return true;
}

unsigned Fail(TickerState& t, const char* why) {
  t.lastError = why;
  return 1;
}

// Waits for a thread while serving the messages other threads send to this
// one, so the ticker thread can close its strip inside our window meanwhile.
bool WaitServingSentMessages(HANDLE thread, DWORD waitMs) {
  const DWORD start = GetTickCount();
  for (;;) {
    const DWORD spent = GetTickCount() - start;
    const DWORD left = spent < waitMs ? waitMs - spent : 0;
    const DWORD r = MsgWaitForMultipleObjects(1, &thread, FALSE, left, QS_SENDMESSAGE);
    if (r == WAIT_OBJECT_0) return true;
    if (r != WAIT_OBJECT_0 + 1 || left == 0) return false;
    MSG msg;
    PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
  }
}

}  // namespace

StatusBarTicker::StatusBarTicker() : state_(std::make_shared<TickerState>()) {}

StatusBarTicker::~StatusBarTicker() {
  StopTicker(kExitWaitMs);
  if (thread_) CloseHandle(thread_);
}

void StatusBarTicker::Init(HWND parent, UINT controlId, const std::string& url,
                           const std::vector<std::string>& keys, COLORREF textColor,
                           COLORREF backgroundColor) {
  if (thread_) return;  // the running thread keeps what it was started with
  state_ = std::make_shared<TickerState>();
  state_->parent = parent;
  state_->controlId = controlId;
  state_->url = url;
  state_->keys = keys;
  state_->textColor = textColor;
  state_->backgroundColor = backgroundColor;
}

void StatusBarTicker::StartTicker() {
  if (thread_) return;
  // A start after a stop runs anew: the stop and the error were the ended
  // thread's.
  state_->stop = false;
  state_->lastError.clear();
  auto* param = new std::shared_ptr<TickerState>(state_);
  thread_ = reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, TickerThreadProc, param, 0, &threadId_));
  if (!thread_) delete param;
}

bool StatusBarTicker::StopTicker(DWORD waitMs) {
  if (!thread_) return true;
  // The flag covers the time before the thread's message loop runs.
  state_->stop = true;
  PostThreadMessageA(threadId_, WM_QUIT, 0, 0);
  if (!WaitServingSentMessages(thread_, waitMs)) return false;
  CloseHandle(thread_);
  thread_ = nullptr;
  return true;
}

LRESULT CALLBACK TickerWndProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcA(wnd, msg, wParam, lParam);
}

unsigned __stdcall TickerThreadProc(void* param) {
  if (!param) return 1;
  const std::unique_ptr<std::shared_ptr<TickerState>> owned(static_cast<std::shared_ptr<TickerState>*>(param));
  TickerState& t = **owned;
  // Make this thread's message queue now, so a stop request can be posted to it.
  MSG msg;
  PeekMessageA(&msg, nullptr, WM_USER, WM_USER, PM_NOREMOVE);

  std::string file;
  if (t.stop || !DownloadTickerFile(t.url, file, t.lastError) || t.stop) return 1;
  std::vector<TickerRecord> records;
  ParseTickerFile(file, records);
  if (records.empty()) return Fail(t, "Ticker file is empty");

  HWND place = GetDlgItem(t.parent, static_cast<int>(t.controlId));
  if (!place) return Fail(t, "Wrong resource ID or window handle");
  RECT r{};
  if (!PlaceholderRect(t.parent, place, r)) return Fail(t, "Failed to get size of the status bar");

  const TickerClass windowClass(t.backgroundColor);
  const WindowScope strip(CreateWindowExA(0, kClassName, "", WS_CHILD, r.left, r.top, r.right - r.left,
                                          r.bottom - r.top, t.parent, nullptr, GetModuleHandleA(nullptr),
                                          nullptr));
  HWND wnd = strip.get();
  if (!wnd) return Fail(t, "Failed to create ticker window");

  int elapsed = 0;
  size_t scroll = 0;
  std::string text;
  BuildTickerText(records, t.keys, 0, std::time(nullptr), text);
  if (!text.empty()) {
    ShowWindow(wnd, SW_SHOW);
    UpdateWindow(wnd);
    InvalidateRect(wnd, nullptr, TRUE);
  }
  if (!SetTimer(wnd, kScrollTimer, 150, nullptr) || !SetTimer(wnd, kRebuildTimer, 1000, nullptr)) return 1;

  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    if (msg.hwnd == wnd && msg.message == WM_TIMER && msg.wParam == kScrollTimer) {
      InvalidateRect(wnd, nullptr, TRUE);
    } else if (msg.hwnd == wnd && msg.message == WM_TIMER && msg.wParam == kRebuildTimer) {
      text.clear();
      BuildTickerText(records, t.keys, elapsed, std::time(nullptr), text);
      if (text.empty()) DestroyWindow(wnd);  // ends the loop
      ++elapsed;
    } else if (msg.hwnd == wnd && msg.message == WM_PAINT) {
      PaintTicker(wnd, text, scroll, t.textColor);
    } else {
      DispatchMessageA(&msg);
    }
  }
  KillTimer(wnd, kScrollTimer);
  KillTimer(wnd, kRebuildTimer);
  return 0;
}
