#include "screen/WindowCover.h"

#include <dwmapi.h>

#include <cstdint>
#include <string>

#include "screen/GameDialogTitles.h"
#include "screen/ScreenState.h"

namespace {

std::uintptr_t Handle(HWND window) { return reinterpret_cast<std::uintptr_t>(window); }

std::uint32_t ProcessOf(HWND window) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  return process;
}

// Whether the window's chain of owners reaches that window; a bound keeps a
// chain that changes meanwhile from running for ever.
bool OwnedBy(HWND window, HWND owner) {
  constexpr int kLongestChain = 64;
  HWND w = GetWindow(window, GW_OWNER);
  for (int step = 0; w && step < kLongestChain; ++step, w = GetWindow(w, GW_OWNER))
    if (w == owner) return true;
  return false;
}

// As much of the title as the dialog search reads. A window of another
// process is asked nothing (no message that a hung window would hold up).
std::string TitleOf(HWND window) {
  std::string title(TITLE_BUFFER_CHARS, '\0');
  title.resize(static_cast<size_t>(GetWindowTextA(window, title.data(), TITLE_BUFFER_CHARS)));
  return title;
}

// A layered window whose constant alpha is 0 shows nothing; one drawn with
// per-pixel alpha (UpdateLayeredWindow) tells no constant and counts as seen.
bool AlphaZero(HWND window) {
  BYTE alpha = 255;
  DWORD flags = 0;
  return GetLayeredWindowAttributes(window, nullptr, &alpha, &flags) && (flags & LWA_ALPHA) && alpha == 0;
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
  facts.alphaZero = facts.layered && AlphaZero(window);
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
  const std::uint32_t gameProcess = ProcessOf(window);
  for (HWND w = GetWindow(window, GW_HWNDPREV); w && above.size() < kMostWindows;
       w = GetWindow(w, GW_HWNDPREV)) {
    StackedWindow facts = FactsOfWindow(w);
    facts.ownedByGame = OwnedBy(w, window);
    // Only a window of the game's process is left out for its title.
    facts.gameDialogTitle = facts.process == gameProcess && IsGameDialogTitle(TitleOf(w));
    above.push_back(facts);
  }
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
