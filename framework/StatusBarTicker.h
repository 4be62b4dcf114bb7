#pragma once
// The status-bar ticker (Win32): downloads the maker's announcements once and
// scrolls those meant for this program in a strip of the main dialog, from a
// thread of its own so that a slow or failing download never delays the dialog.

#include <windows.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

// What the ticker thread works with. The thread holds its own reference, so
// the state outlives a ticker destroyed while the thread has not yet ended.
struct TickerState {
  HWND parent = nullptr;
  UINT controlId = 0;  // the placeholder control whose rectangle the strip takes
  std::string url;
  std::vector<std::string> keys;  // audience keys this program accepts
  COLORREF textColor = 0;
  COLORREF backgroundColor = 0;
  std::string lastError;  // why the thread ended early; nothing shows it
  std::atomic<bool> stop{false};
};

class StatusBarTicker {
 public:
  StatusBarTicker();
  // Stops the thread and waits for it briefly (the program is exiting).
  virtual ~StatusBarTicker();
  StatusBarTicker(const StatusBarTicker&) = delete;
  StatusBarTicker& operator=(const StatusBarTicker&) = delete;

  void Init(HWND parent, UINT controlId, const std::string& url, const std::vector<std::string>& keys,
            COLORREF textColor, COLORREF backgroundColor);
  // Starts the thread and returns at once; nothing while it runs (a start
  // after a stop that ended it runs again).
  void StartTicker();
  // Asks the thread to end (closing the strip) and waits at most `waitMs`,
  // serving messages the thread sends meanwhile; true once it has ended.
  bool StopTicker(DWORD waitMs);
  // Read it only once the thread has ended.
  const std::string& LastError() const { return state_->lastError; }

 private:
  std::shared_ptr<TickerState> state_;
  HANDLE thread_ = nullptr;
  unsigned threadId_ = 0;
};

// The thread: `param` is a heap-allocated std::shared_ptr<TickerState>, which
// the thread takes over. 0 when its message loop ended, 1 when it stopped early.
unsigned __stdcall TickerThreadProc(void* param);

// The strip's window procedure (class "MyStatusBarClass"): its destruction ends
// the thread's message loop.
LRESULT CALLBACK TickerWndProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam);
