#include "screen/WindowCover.h"

#include <dwmapi.h>

#include <cstdint>

#include "screen/ScreenState.h"

namespace {

std::uintptr_t Handle(HWND window) { return reinterpret_cast<std::uintptr_t>(window); }

std::uint32_t ProcessOf(HWND window) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  return process;
}

}  // namespace

StackedWindow FactsOfWindow(HWND window) {
  StackedWindow facts;
  facts.window = Handle(window);
  facts.process = ProcessOf(window);
  facts.visible = IsWindowVisible(window) != FALSE;
  facts.minimised = IsIconic(window) != FALSE;
  DWORD cloaked = 0;
  facts.cloaked = SUCCEEDED(DwmGetWindowAttribute(window, DWMWA_CLOAKED, &cloaked, sizeof cloaked)) &&
                  cloaked != 0;
  const LONG_PTR style = GetWindowLongPtrA(window, GWL_EXSTYLE);
  facts.layered = (style & WS_EX_LAYERED) != 0;
  facts.transparent = (style & WS_EX_TRANSPARENT) != 0;
  facts.topmost = (style & WS_EX_TOPMOST) != 0;
  RECT r{};
  if (FAILED(DwmGetWindowAttribute(window, DWMWA_EXTENDED_FRAME_BOUNDS, &r, sizeof r)) ||
      r.right <= r.left || r.bottom <= r.top) {
    r = {};
    GetWindowRect(window, &r);
  }
  facts.bounds = {static_cast<int>(r.left), static_cast<int>(r.top), static_cast<int>(r.right),
                  static_cast<int>(r.bottom)};
  return facts;
}

std::vector<StackedWindow> WindowsAbove(HWND window) {
  // The order may change during the walk; a bound keeps a cycle from
  // running for ever.
  constexpr size_t kMostWindows = 4096;
  std::vector<StackedWindow> above;
  for (HWND w = GetWindow(window, GW_HWNDPREV); w && above.size() < kMostWindows;
       w = GetWindow(w, GW_HWNDPREV))
    above.push_back(FactsOfWindow(w));
  return above;
}

CoverSubject CoverSubjectOf(HWND game) {
  CoverSubject subject;
  subject.gameWindow = Handle(game);
  subject.gameProcess = ProcessOf(game);
  subject.gameTopmost = (GetWindowLongPtrA(game, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
  subject.ownWindow = Handle(ScreenState.MainWindow);
  subject.ownProcess = GetCurrentProcessId();
  return subject;
}

Cover CoverAt(HWND game, const ScreenRegion& place) {
  if (!game || !IsWindow(game)) return {};
  return CoverOf(WindowsAbove(game), CoverSubjectOf(game), place);
}
