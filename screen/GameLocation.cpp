// Where the game is: the game window, the anchor found in the cycle's one
// capture, the points every click and drag aims at, and the zoom reset after
// a change of the game window.
#include <windows.h>

#include "res/resource.h"
#include "screen/BitmapPrimitives.h"
#include "screen/CachedWindowRule.h"
#include "screen/DisplayMonitors.h"
#include "screen/GameScreen.h"
#include "screen/InputMath.h"
#include "screen/InputPrimitives.h"
#include "screen/LocationRules.h"
#include "screen/PlayAgainBanner.h"
#include "screen/ScreenState.h"
#include "screen/WindowCover.h"
#include "screen/WindowDiscovery.h"

namespace {

INPUT KeyInput(WORD key, DWORD flags) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.dwFlags = flags;
  return input;
}

// Ctrl+0 as one SendInput call, so that no other input comes between its
// four events.
void SendZoomKeys() {
  INPUT keys[] = {KeyInput(VK_CONTROL, 0), KeyInput('0', 0), KeyInput('0', KEYEVENTF_KEYUP),
                  KeyInput(VK_CONTROL, KEYEVENTF_KEYUP)};
  SendInput(ARRAYSIZE(keys), keys, sizeof keys[0]);
}

// Ctrl+0 puts a browser's zoom back to 100 %, where every offset of the game
// holds; windows of other classes get nothing, and neither does a window
// that is neither titled for the game nor held the game before (another
// program built on a browser engine). Keys go to the foreground window: it
// is looked at again once the window's facts are read, just before the
// keys, so that a window that came to the front meanwhile gets none; the
// reset is then tried again at the next call.
ZoomResetAction ResetZoom(HWND window) {
  char title[256] = {};
  GetWindowTextA(window, title, sizeof title);
  char className[100] = {};
  GetClassNameA(window, className, sizeof className);
  const ZoomWindowKind kind = ClassifyZoomWindow(className);
  const bool holdsEdge = kind == ZoomWindowKind::ApplicationFrame &&
                         FindTitledChildWindow(window, "Microsoft Edge", false);
  const ZoomResetAction action =
      DecideZoomReset(MayGetZoomKeys(title, window == ScreenState.GameFoundWindow), kind, holdsEdge,
                      GetForegroundWindow() == window);
  if (action == ZoomResetAction::SendKeys) SendZoomKeys();
  return action;
}

}  // namespace

GameScreen::GameScreen() = default;

GameScreen::~GameScreen() { ScreenState.CachedWindowBitmap.DeleteObject(); }

bool GameScreen::IsForeground() const { return IsFound() && GetForegroundWindow() == window_; }

Cover GameScreen::CurrentCover() const {
  RECT outer{};
  if (!IsFound() || !GetWindowRect(window_, &outer)) return {};
  return CoverAt(window_, GameArea({static_cast<int>(outer.left) + anchorX_,
                                    static_cast<int>(outer.top) + anchorY_}));
}

void GameScreen::Activate() { SetForegroundWindow(window_); }

void GameScreen::Raise() { RaiseWindow(window_); }

bool GameScreen::FindGameWindow() {
  window_ = nullptr;
  const HWND desktop = GetDesktopWindow();
  const HWND cached = ScreenState.CachedGameWindow;
  if (cached) {
    const bool exists = IsWindow(cached) != FALSE;
    if (KeepCachedGameWindow(exists, cached == desktop, exists ? FactsOfWindow(cached) : StackedWindow{})) {
      window_ = cached;
      return true;
    }
  }
  CandidateList candidates;
  ListCandidateWindows(candidates);
  for (const HWND candidate : candidates) {
    if (candidate == ScreenState.MainWindow || candidate == desktop) continue;
    window_ = candidate;
    // A window that showed the game is confirmed by the anchor lying on it,
    // not under another window.
    const bool anchored = anchorX_ != 0 || anchorY_ != 0;
    if (anchored && !ScreenState.CachedGameWindow) {
      POINT anchor{anchorX_, anchorY_};
      WindowToScreenPoint(candidate, anchor);
      if (GetTopLevelWindow(WindowFromPoint(anchor)) == candidate)
        ScreenState.CachedGameWindow = candidate;
    }
    if (anchored && ScreenState.CachedGameWindow != candidate) {
      ScreenState.CachedGameWindow = nullptr;
      window_ = nullptr;
      return false;
    }
    break;
  }
  return window_ != nullptr;
}

bool GameScreen::FindGame() {
  ScreenReadingState& s = ScreenState;
  if (IsMouseButtonDown(BUTTON_PRIMARY)) return s.GameFound;
  captureCover_ = {};
  if (!FindGameWindow()) {
    s.GameFound = false;
    anchorX_ = anchorY_ = 0;
    return false;
  }

  RECT rect{};
  GetWindowRect(window_, &rect);
  s.GameWindowRect = rect;
  const int width = rect.right - rect.left, height = rect.bottom - rect.top;
  if (width != s.PreviousWindowRect.right - s.PreviousWindowRect.left ||
      height != s.PreviousWindowRect.bottom - s.PreviousWindowRect.top)
    s.GameFound = false;
  s.PreviousWindowRect = rect;

  const DWORD now = GetTickCount();
  if (!s.WindowChangeTickSet) {
    s.WindowChangeTick = now;
    s.WindowChangeTickSet = true;
  }
  if (window_ != s.PreviousGameWindow) {
    s.GameFound = false;
    s.ZoomResetPending = true;
    s.WindowChangeTick = now;
  }
  if (ZoomResetDue(s.ZoomResetPending, GetForegroundWindow() == window_, now,
                   s.WindowChangeTick))
    s.ZoomResetPending = ResetZoom(window_) == ZoomResetAction::TryAgain;
  s.PreviousGameWindow = window_;

  s.SearchRegion = NextSearchRegion(s.SearchRegion, s.GameFound);
  const ScreenRegion region = SearchRegionBounds(s.SearchRegion, width, height,
                                                 {s.LastMatchPoint.x, s.LastMatchPoint.y});
  // Off the monitors the capture holds no picture of the game: there no
  // check passes and no picture is found.
  const MonitorLayout screen = DisplayMonitorLayout();
  // The windows above the game as the capture is taken: looked at right
  // before it and right after it (before the searches, which take their
  // time), since one may come or go meanwhile.
  const std::vector<StackedWindow> beforeCapture = WindowsAbove(window_);
  CaptureWindow(window_, s.CachedWindowBitmap);
  const std::vector<StackedWindow> afterCapture = WindowsAbove(window_);
  cycle_.Decode(s.CachedWindowBitmap, screen.SeenFrom(rect.left, rect.top));
  const auto coverOfCapture = [&](POINT anchor) {
    const ScreenRegion area = GameArea({static_cast<int>(rect.left + anchor.x),
                                        static_cast<int>(rect.top + anchor.y)});
    const CoverSubject subject = CoverSubjectOf(window_);
    return StrongerCover(CoverOf(beforeCapture, subject, area),
                         CoverOf(afterCapture, subject, area));
  };

  s.GameInLeftThird = false;
  POINT match{};
  if (FindPlayAgainBanner(cycle_, region, match)) {
    s.GameInLeftThird = InLeftThird(match.x, width);
  } else if (!cycle_.FindPicture(IDB_ANCHOR, region, match)) {
    // A window over the anchor hides the game where it was last found.
    if (s.GameFoundWindow == window_) captureCover_ = coverOfCapture(s.LastMatchPoint);
    anchorX_ = anchorY_ = 0;
    s.GameFound = false;
    return false;
  }
  // A game whose places are not all on the screen is neither read nor
  // clicked.
  if (!GameAreaOnScreen({rect.left + match.x, rect.top + match.y}, screen)) {
    anchorX_ = anchorY_ = 0;
    s.GameFound = false;
    return false;
  }
  captureCover_ = coverOfCapture(match);
  // Whichever picture gave the anchor, the next search looks around it.
  s.GameFoundWindow = window_;
  anchorX_ = match.x;
  anchorY_ = match.y;
  s.LastMatchPoint = match;
  LayoutPoints();
  s.MatchTolerance = 0;
  s.GameFound = true;
  return true;
}

void GameScreen::LayoutPoints() {
  const int x = anchorX_, y = anchorY_;
  for (int i = 0; i < 9; ++i) {
    PointTable[2 * i] = PointTable[2 * i + 1] = {x - 346 + 40 * i, y + 20};
    PointTable[18 + 2 * i] = PointTable[19 + 2 * i] = {x - 346 + 40 * i, y + 40};
  }
  PointTable[POS_ENDS_VIEW] = {x - 11, y - 422};
  PointTable[POS_END_LEFT] = {x - 153, y - 366};
  PointTable[POS_END_TOP] = {x - 82, y - 411};
  PointTable[POS_END_RIGHT] = {x - 5, y - 367};
  PointTable[POS_END_BOTTOM] = {x - 78, y - 322};
  PointTable[POS_MY_TURN] = {x - 241, y + 243};
  PointTable[POS_GAME_BUTTON_A] = {x - 259, y - 63};
  PointTable[POS_GAME_BUTTON_B] = {x - 265, y - 76};
  PointTable[POS_GAME_OVER] = {x - 262, y - 31};
  PointTable[POS_GAME_BUTTON_C] = {x - 261, y - 50};
  PointTable[POS_GAME_BUTTON_D] = {x - 264, y - 114};
  DropTargets[0] = DropTargets[1] = DropTargets[2] = DropTargets[4] = {x - 264, y - 64};
  DropTargets[3] = {x - 264, y - 260};
}

void WindowToScreenPoint(HWND window, POINT& point) { point = WindowToScreen(window, point); }
