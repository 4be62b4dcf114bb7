#include "screen/InputPrimitives.h"

#include <cmath>

#include "screen/ClickSequence.h"
#include "screen/InputMath.h"
#include "screen/WindowCover.h"

namespace {

void SendMouse(DWORD flags, LONG dx, LONG dy) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dx = dx;
  input.mi.dy = dy;
  input.mi.dwFlags = flags;
  SendInput(1, &input, sizeof input);
}

bool ButtonsSwapped() { return GetSystemMetrics(SM_SWAPBUTTON) != 0; }


// A click at a point of a window, on the system's input.
class SystemClick : public ClickActions {
 public:
  SystemClick(HWND window, POINT screen) : window_(window), screen_(screen) {}

  void SaveCursor() override { GetCursorPos(&saved_); }
  void MoveToPoint() override { MoveMouseAbs(screen_.x, screen_.y); }
  void RestoreCursor() override { MoveMouseAbs(saved_.x, saved_.y); }
  // Only with the pointer on the click point itself: a point past the
  // screen's edge leaves the pointer at the edge, over whatever lies there,
  // and the user's hand may have taken it elsewhere during the pre-delay.
  bool PressButtons(std::uint32_t flags) override {
    POINT at{};
    if (!GetCursorPos(&at) || !PointEquals(at, screen_)) {
      refused_ = InputRefusal::PointerAway;
      return false;
    }
    return PressButtonsOn(window_, flags, &refused_);
  }
  void ReleaseButtons(std::uint32_t flags) override { ReleaseMouseButtons(flags); }
  void Sleep(unsigned milliseconds) override { ::Sleep(milliseconds); }

  // Why the last press was refused.
  InputRefusal Refused() const { return refused_; }

 private:
  HWND window_;
  POINT screen_;
  POINT saved_{};
  InputRefusal refused_ = InputRefusal::None;
};

}  // namespace

// Scaled over the virtual desktop, so that points on every screen are reached
// (left of or above the primary screen too); on a single screen the same as
// over the primary screen. The system's input thread applies the move after
// SendInput returns, so its arrival is awaited with Sleep: messages are not
// pumped inside a click.
bool MoveMouseAbs(int x, int y) {
  SendMouse(MOUSE_ABSOLUTE_MOVE | MOUSE_VIRTUAL_DESK,
            NormalisedMouseCoordinate(x, GetSystemMetrics(SM_XVIRTUALSCREEN),
                                      GetSystemMetrics(SM_CXVIRTUALSCREEN)),
            NormalisedMouseCoordinate(y, GetSystemMetrics(SM_YVIRTUALSCREEN),
                                      GetSystemMetrics(SM_CYVIRTUALSCREEN)));
  const POINT target{x, y};
  const DWORD start = GetTickCount();
  for (;;) {
    POINT at{};
    if (GetCursorPos(&at) && PointEquals(at, target)) return true;
    if (GetTickCount() - start >= POINTER_ARRIVAL_LIMIT_MS) return false;
    ::Sleep(1);
  }
}

bool ReleaseMouseButtons(DWORD flags) {
  if (flags == 0 || (flags & ~MOUSE_RELEASES) != 0) return false;
  SendMouse(flags, 0, 0);
  return true;
}

HWND TopLevelWindowAt(POINT screen) {
  const HWND under = WindowFromPoint(screen);
  return under ? GetAncestor(under, GA_ROOT) : nullptr;
}

InputRefusal InputRefusalAt(HWND window, const std::vector<POINT>& screenPoints) {
  if (!IsWindow(window)) return InputRefusal::NoWindow;
  const HWND target = GetAncestor(window, GA_ROOT);
  // A window the user sees over a point that input passes through shows the
  // user something else there.
  const std::vector<StackedWindow> above = WindowsAbove(target);
  const CoverSubject subject = CoverSubjectOf(target);
  for (const POINT p : screenPoints) {
    const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
    if (CoverOf(above, subject, {x, y, x, y}).kind != CoverKind::None) return InputRefusal::Covered;
  }
  GUITHREADINFO foreground{};
  foreground.cbSize = sizeof foreground;
  if (GetGUIThreadInfo(0, &foreground) && foreground.hwndCapture &&
      GetAncestor(foreground.hwndCapture, GA_ROOT) != target)
    return InputRefusal::MouseCaptured;
  // The window under the point gets the input.
  for (const POINT p : screenPoints)
    if (TopLevelWindowAt(p) != target) return InputRefusal::OtherWindow;
  return InputRefusal::None;
}

bool ClearForInput(HWND window, const std::vector<POINT>& screenPoints) {
  return InputRefusalAt(window, screenPoints) == InputRefusal::None;
}

void RaiseWindow(HWND window) {
  SetForegroundWindow(window);
  BringWindowToTop(window);
}

bool PressButtonsOn(HWND window, DWORD flags, InputRefusal* refused) {
  POINT at{};
  const InputRefusal refusal =
      GetCursorPos(&at) ? InputRefusalAt(window, {at}) : InputRefusal::PointerAway;
  if (refusal != InputRefusal::None) {
    if (refused) *refused = refusal;
    return false;
  }
  SendMouse(flags, 0, 0);
  return true;
}

bool ClickAtEx(HWND window, POINT point, int button, bool restoreCursor, bool doubleClick,
               DWORD restoreDelay, DWORD preDelay, InputRefusal* refused) {
  // A window that vanishes after the first test gets no click at a point
  // that would no longer be relative to anything.
  RECT rect{};
  if (!IsWindow(window) || !GetWindowRect(window, &rect)) {
    if (refused) *refused = InputRefusal::NoWindow;
    return false;
  }
  ClickPlan plan;
  plan.buttons = ClickButtonFlags(button, ButtonsSwapped());
  plan.doubleClick = doubleClick;
  plan.restoreCursor = restoreCursor;
  plan.restoreDelay = restoreDelay;
  plan.preDelay = preDelay;
  SystemClick actions(window, {point.x + rect.left, point.y + rect.top});
  const bool clicked = PerformClick(actions, plan);
  if (!clicked && refused) *refused = actions.Refused();
  return clicked;
}

bool ClickAt(HWND window, POINT point, int button, bool restoreCursor, DWORD restoreDelay,
             DWORD preDelay) {
  return ClickAtEx(window, point, button, restoreCursor, false, restoreDelay, preDelay);
}

void PumpMessages() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

void WaitPumping(DWORD milliseconds) {
  const DWORD start = GetTickCount();
  while (GetTickCount() - start < milliseconds) {
    PumpMessages();
    Sleep(1);
  }
}

bool IsMouseButtonDown(int button) {
  const int key = RoleIsLeftButton(button, ButtonsSwapped()) ? VK_LBUTTON : VK_RBUTTON;
  return (GetAsyncKeyState(key) & 0x8000) != 0;
}

bool PointEquals(POINT a, POINT b) { return a.x == b.x && a.y == b.y; }

float PointDistance(POINT a, POINT b) {
  const double dx = static_cast<double>(a.x) - b.x, dy = static_cast<double>(a.y) - b.y;
  return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

HWND GetTopLevelWindow(HWND window) {
  if (!window) return nullptr;
  const HWND desktop = GetDesktopWindow();
  for (HWND parent = GetParent(window); parent && parent != desktop; parent = GetParent(window))
    window = parent;
  return window;
}

POINT WindowToScreen(HWND window, POINT point) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return {point.x + rect.left, point.y + rect.top};
}
