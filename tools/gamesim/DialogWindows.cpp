#include "tools/gamesim/DialogWindows.h"

#include "platform/Dc.h"
#include "tools/gamesim/CanvasBlit.h"
#include "tools/gamesim/CanvasOnScreen.h"

namespace {

constexpr const char* kDialogClass = "KelvadiGameSimDialog";
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;

void RegisterDialogClass() {
  WNDCLASSA wc{};
  wc.lpfnWndProc = DefWindowProcA;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  wc.lpszClassName = kDialogClass;
  RegisterClassA(&wc);  // fails harmlessly once registered
}

}  // namespace

DialogWindow::DialogWindow(gamesim::Dialog dialog, const DialogClickHandler& onClick)
    : dialog_(dialog), client_(gamesim::DrawDialogClient(dialog)), onClick_(onClick) {}

DialogWindow::~DialogWindow() {
  if (m_hWnd) DestroyWindow(m_hWnd);
}

SIZE DialogWindow::OuterSize() {
  RECT r{0, 0, gamesim::kDialogClientWidth, gamesim::kDialogClientHeight};
  AdjustWindowRectEx(&r, kStyle, FALSE, 0);
  return {r.right - r.left, r.bottom - r.top};
}

bool DialogWindow::Open(HWND owner, POINT topLeft) {
  RegisterDialogClass();
  const SIZE size = OuterSize();
  const char* title = gamesim::Dialogs()[static_cast<size_t>(dialog_)].title;
  HWND hwnd = CreateWindowExA(0, kDialogClass, title, kStyle, topLeft.x, topLeft.y, size.cx, size.cy, owner, nullptr,
                              GetModuleHandleA(nullptr), nullptr);
  if (!hwnd || !SubclassWindow(hwnd)) return false;
  ShowWindow(SW_SHOWNOACTIVATE);
  UpdateWindow();
  return true;
}

bool DialogWindow::Shown() const {
  POINT origin{0, 0};
  return ::IsWindowVisible(m_hWnd) && ::ClientToScreen(m_hWnd, &origin) && ScreenShowsCanvas(client_, origin);
}

void DialogWindow::OnLButtonUp(UINT, POINT point) { onClick_(dialog_, point); }

void DialogWindow::OnPaint() {
  CPaintDC dc(this);
  BlitCanvas(dc, client_, 0, 0);
}

bool DialogWindows::Shown() const {
  for (const auto& [dialog, window] : open_)
    if (!window->Shown()) return false;
  return true;
}

std::vector<RECT> DialogWindows::Rects() const {
  std::vector<RECT> rects;
  for (const auto& [dialog, window] : open_) rects.push_back(window->GetWindowRect());
  return rects;
}

void DialogWindows::Sync(const std::set<gamesim::Dialog>& shown, HWND game, gamesim::Point anchor) {
  for (auto it = open_.begin(); it != open_.end();) it = shown.count(it->first) ? std::next(it) : open_.erase(it);
  const SIZE size = DialogWindow::OuterSize();
  const int screenWidth = GetSystemMetrics(SM_CXSCREEN), screenHeight = GetSystemMetrics(SM_CYSCREEN);
  RECT outer{};
  GetWindowRect(game, &outer);
  const gamesim::WindowRect rect{outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top};
  for (gamesim::Dialog d : shown) {
    const gamesim::Point at =
        gamesim::DialogScreenPlace(d, rect, anchor, size.cx, size.cy, screenWidth, screenHeight);
    auto& window = open_[d];
    if (!window) {
      window = std::make_unique<DialogWindow>(d, onClick);
      if (!window->Open(game, {at.x, at.y})) open_.erase(d);
    } else {
      window->SetWindowPos(nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
  }
}
