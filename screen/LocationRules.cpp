#include "screen/LocationRules.h"

#include <algorithm>
#include <cctype>

int NextSearchRegion(int last, bool gameFound) {
  if (gameFound) return SEARCH_REGION_BOX;
  return last >= 1 && last < SEARCH_REGION_BOX ? last + 1 : 1;
}

ScreenRegion SearchRegionBounds(int region, int width, int height, ImagePoint lastMatch) {
  const int w2 = width / 2, h2 = height / 2;
  switch (region) {
    case 1: return {0, 0, w2, h2};
    case 2: return {w2, 0, width, h2};
    case 3: return {0, h2, w2, height};
    case 4: return {w2, h2, width, height};
    case 5: return {w2 - 30, 0, w2 + 30, height};
    case 6: return {0, h2 - 30, width, h2 + 30};
    default:
      return {lastMatch.x - 25, lastMatch.y - 25, lastMatch.x + 25, lastMatch.y + 25};
  }
}

ZoomWindowKind ClassifyZoomWindow(std::string_view className) {
  for (const std::string_view browser : {"IEFrame", "Chrome_WidgetWin_1", "MozillaWindowClass"})
    if (className.find(browser) != std::string_view::npos) return ZoomWindowKind::Browser;
  if (className.find("ApplicationFrameWindow") != std::string_view::npos)
    return ZoomWindowKind::ApplicationFrame;
  return ZoomWindowKind::Other;
}

bool MayGetZoomKeys(std::string_view title, bool gameFoundThere) {
  constexpr std::string_view game = "dominoes";
  const auto sameLetter = [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == b;
  };
  return gameFoundThere ||
         std::search(title.begin(), title.end(), game.begin(), game.end(), sameLetter) != title.end();
}

bool ZoomResetDue(bool pending, bool foreground, std::uint32_t now, std::uint32_t changeTick) {
  return pending && foreground && now - changeTick >= ZOOM_RESET_DELAY_MS;
}

ZoomResetAction DecideZoomReset(bool mayGetKeys, ZoomWindowKind kind, bool holdsEdge,
                                bool foregroundNow) {
  if (!mayGetKeys || kind == ZoomWindowKind::Other) return ZoomResetAction::Drop;
  if (kind == ZoomWindowKind::ApplicationFrame && !holdsEdge) return ZoomResetAction::Drop;
  return foregroundNow ? ZoomResetAction::SendKeys : ZoomResetAction::TryAgain;
}

bool InLeftThird(int x, int width) { return x < width / 3; }

ScreenRegion GameArea(ImagePoint anchor) {
  return {anchor.x + GAME_EXTENT.left, anchor.y + GAME_EXTENT.top, anchor.x + GAME_EXTENT.right,
          anchor.y + GAME_EXTENT.bottom};
}

bool GameAreaOnScreen(ImagePoint anchorOnScreen, const MonitorLayout& screen) {
  return screen.Shows(GameArea(anchorOnScreen));
}
