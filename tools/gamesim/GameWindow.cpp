#include "tools/gamesim/GameWindow.h"

#include "platform/Dc.h"
#include "platform/GdiObjects.h"
#include "screen/BitmapPrimitives.h"
#include "screen/CxImage.h"
#include "tools/art/BmpFile.h"
#include "tools/gamesim/CanvasBlit.h"
#include "tools/gamesim/CanvasOnScreen.h"

namespace {

constexpr UINT_PTR kLifetimeTimer = 1;
constexpr UINT_PTR kTickTimer = 2;  // the game's timed events
constexpr UINT kTickMs = 20;

}  // namespace

GameWindow::GameWindow(const gamesim::SimOptions& options) : options_(options), start_(GetTickCount()) {}

bool GameWindow::Open() {
  WNDCLASSA wc{};
  wc.lpfnWndProc = DefWindowProcA;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  wc.lpszClassName = options_.className.c_str();
  if (!RegisterClassA(&wc)) return false;
  // Framed with a caption and a sizing border, as a browser window is, so
  // that window-relative and client coordinates differ; borderless, the
  // outer rectangle is all page.
  const gamesim::WindowRect& r = options_.rect;
  const DWORD style = options_.frameless ? WS_POPUP : WS_OVERLAPPEDWINDOW;
  HWND hwnd = CreateWindowExA(0, options_.className.c_str(), options_.title.c_str(), style, r.x, r.y, r.width,
                              r.height, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  if (!hwnd || !SubclassWindow(hwnd)) return false;
  controller_.emplace(*this, options_.anchorGiven ? options_.anchor : gamesim::CentredAnchor(Client()),
                      options_.zoom);
  SetTimer(kLifetimeTimer, static_cast<UINT>(options_.lifetimeSeconds) * 1000);
  SetTimer(kTickTimer, kTickMs);
  dialogs_.onClick = [this](gamesim::Dialog dialog, POINT at) {
    controller_->DialogClick(dialog, {at.x, at.y}, Now());
  };
  onPopupInput_ = [this](const std::string& event) { controller_->PopupInput(event, Now()); };
  Render();
  ShowWindow(SW_SHOW);
  UpdateWindow();
  Changed();
  return true;
}

gamesim::WindowRect GameWindow::Rect() const {
  const RECT r = GetWindowRect();
  return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

gamesim::WindowRect GameWindow::Client() const {
  RECT r = GetClientRect();
  ClientRectToWindow(m_hWnd, r);
  return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

void GameWindow::Move(const gamesim::WindowRect& r) { MoveWindow(r.x, r.y, r.width, r.height, TRUE); }

void GameWindow::Show(gamesim::ShowCommand command) {
  switch (command) {
    case gamesim::ShowCommand::Show: ShowWindow(SW_SHOW); break;
    case gamesim::ShowCommand::Hide: ShowWindow(SW_HIDE); break;
    case gamesim::ShowCommand::Minimise: ShowWindow(SW_MINIMIZE); break;
    case gamesim::ShowCommand::Restore: ShowWindow(SW_RESTORE); break;
    case gamesim::ShowCommand::Raise:
      SetWindowPos(HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
      SetForegroundWindow(m_hWnd);
      SetFocus(m_hWnd);
      break;
  }
}

void GameWindow::Render() {
  // The anchor is window-relative; the page starts at the client area's corner.
  const gamesim::WindowRect client = Client();
  const gamesim::Point anchor = controller_->Anchor();
  page_ = gamesim::RenderPage(client.width, client.height, controller_->GetScene(),
                               {anchor.x - client.x, anchor.y - client.y}, controller_->Zoom());
}

void GameWindow::Changed() {
  Render();
  Invalidate(FALSE);
  dialogs_.Sync(controller_->GetScene().dialogs, m_hWnd, controller_->Anchor());
}

bool GameWindow::ShowsScene() {
  if (!::IsWindowVisible(m_hWnd) || ::IsIconic(m_hWnd)) return false;
  // The whole page: a new position may have moved the game area away from
  // where the screen still shows the old one. The dialogs stand over it.
  const RECT outer = GetWindowRect();
  const gamesim::WindowRect client = Client();
  return ScreenShowsCanvas(page_, {outer.left + client.x, outer.top + client.y}, dialogs_.Rects()) &&
         dialogs_.Shown();
}

bool GameWindow::Screenshot(const std::string& path) {
  const RECT r = GetWindowRect();
  CBitmap capture;
  if (!CaptureScreenRect(GetDesktopWindow(), {r.left, r.top, r.right - 1, r.bottom - 1}, capture, false))
    return false;
  CxImage image;
  if (!image.CreateFromHBITMAP(capture)) return false;
  Canvas canvas(static_cast<int>(image.GetWidth()), static_cast<int>(image.GetHeight()));
  for (int y = 0; y < canvas.height; ++y) {
    for (int x = 0; x < canvas.width; ++x) {
      const CxRgbQuad q = image.GetPixelColor(x, canvas.height - 1 - y);
      canvas.Set(x, y, (static_cast<Rgb>(q.rgbRed) << 16) | (q.rgbGreen << 8) | q.rgbBlue);
    }
  }
  return WriteBmp(path, canvas);
}

bool GameWindow::Popup(const std::optional<gamesim::PopupPlace>& place) {
  popup_.reset();
  if (!place) return true;
  popup_ = std::make_unique<PopupWindow>(onPopupInput_);
  if (popup_->Open(*place)) return true;
  popup_.reset();
  return false;
}

void GameWindow::Quit() { PostMessage(WM_CLOSE); }

LRESULT GameWindow::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case kCommandMessage: {
      auto* request = reinterpret_cast<CommandRequest*>(lParam);
      request->reply = controller_->Handle(request->line, Now()).Text();
      return 1;
    }
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYUP:
      controller_->Key(msg == WM_KEYDOWN || msg == WM_SYSKEYDOWN, static_cast<int>(wParam), Now());
      return 0;
    case WM_WINDOWPOSCHANGING:
      // Who raises the game how often: each request to change its place
      // among the windows (BringWindowToTop, SetWindowPos), and each activation.
      if (controller_ && !(reinterpret_cast<const WINDOWPOS*>(lParam)->flags & SWP_NOZORDER))
        controller_->Raised(Now());
      return CWnd::WindowProc(msg, wParam, lParam);
    case WM_ACTIVATE:
      if (controller_ && LOWORD(wParam) != WA_INACTIVE) controller_->Activated(Now());
      return CWnd::WindowProc(msg, wParam, lParam);
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
      OnButton(msg, lParam);
      return 0;
    default:
      return CWnd::WindowProc(msg, wParam, lParam);
  }
}

void GameWindow::OnPaint() {
  CPaintDC dc(this);
  BlitCanvas(dc, page_, 0, 0);
}

void GameWindow::OnSize(UINT type, int cx, int cy) {
  if (type != SIZE_MINIMIZED && (cx != page_.width || cy != page_.height)) {
    Render();
    Invalidate(FALSE);
  }
  CWnd::OnSize(type, cx, cy);
}

void GameWindow::OnButton(UINT msg, LPARAM lParam) {
  const bool down = msg == WM_LBUTTONDOWN || msg == WM_RBUTTONDOWN || msg == WM_MBUTTONDOWN;
  const int button = msg == WM_LBUTTONDOWN || msg == WM_LBUTTONUP ? 0 : msg == WM_RBUTTONDOWN || msg == WM_RBUTTONUP ? 1 : 2;
  // The window keeps the mouse while a button is held, so that a release
  // outside it still arrives.
  if (down) {
    SetCapture(m_hWnd);
  } else if (!(GetKeyState(VK_LBUTTON) & 0x8000) && !(GetKeyState(VK_RBUTTON) & 0x8000) &&
             !(GetKeyState(VK_MBUTTON) & 0x8000)) {
    ReleaseCapture();
  }
  // The point arrives in client coordinates; the game works in window-relative ones.
  const gamesim::WindowRect client = Client();
  const gamesim::Point at{client.x + static_cast<short>(LOWORD(lParam)), client.y + static_cast<short>(HIWORD(lParam))};
  controller_->Pointer(down, button, GetSystemMetrics(SM_SWAPBUTTON) != 0, at, Now());
}

void GameWindow::OnTimer(UINT_PTR id) {
  if (id == kLifetimeTimer) DestroyWindow(m_hWnd);
  if (id == kTickTimer) controller_->Tick(Now());
}

void GameWindow::OnDestroy() {
  dialogs_.CloseAll();
  popup_.reset();
  PostQuitMessage(0);
  CWnd::OnDestroy();
}
