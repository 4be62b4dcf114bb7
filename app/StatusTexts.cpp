#include "app/StatusTexts.h"

#include "app/ScreenChars.h"

bool HandReadMatches(const ScreenString& s, int handTiles) {
  const int n = CountHandPlacesWithTile(s);
  return handTiles != 0 && (n == handTiles || n == handTiles + 1);
}

std::string PlayStatusText(const ScreenString& s, int handTiles) {
  if (ScreenChar(s, POS_MY_TURN) != 'X') return kWaiting;
  return HandReadMatches(s, handTiles) ? kPlaying : kUseDefaultStyle;
}

std::optional<std::string> MonitorStatusText(const ScreenString& s, int handTiles) {
  if (s.empty()) return std::nullopt;
  const int n = CountHandPlacesWithTile(s);
  if (ScreenChar(s, POS_MY_TURN) == 'X' && (n != handTiles || handTiles == 0)) return kUseDefaultStyle;
  return kMonitoringGame;
}

std::optional<std::string> CoveredStatusText(CoverKind cover) {
  if (cover == CoverKind::None) return std::nullopt;
  return cover == CoverKind::Own ? kKelvadiOverGame : kGameCovered;
}

std::optional<std::string> RefusalStatusText(InputRefusal refusal) {
  switch (refusal) {
    case InputRefusal::OtherWindow: return kWindowInTheWay;
    case InputRefusal::MouseCaptured: return kMouseHeldElsewhere;
    case InputRefusal::PointerAway: return kPointerNotOnTarget;
    case InputRefusal::None:
    case InputRefusal::NoWindow:
    case InputRefusal::Covered: break;
  }
  return std::nullopt;
}

std::optional<std::string> NoGameStatusText(bool hasWindow, bool isFound, bool zoomResetPending) {
  if (!hasWindow) return kGameNotFound;
  if (isFound) return std::nullopt;
  return zoomResetPending ? kSearchingWhileZoomReset : kSearchingGameArea;
}
