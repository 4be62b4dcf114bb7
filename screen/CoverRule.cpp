#include "screen/CoverRule.h"

namespace {

bool Overlaps(const WindowBounds& b, const ScreenRegion& place) {
  return b.left <= place.right && place.left < b.right && b.top <= place.bottom &&
         place.top < b.bottom;
}

int Strength(CoverKind kind) {
  switch (kind) {
    case CoverKind::Own: return 3;
    case CoverKind::Topmost: return 2;
    case CoverKind::Other: return 1;
    case CoverKind::None: break;
  }
  return 0;
}

}  // namespace

bool SeenByUser(const StackedWindow& w) {
  return w.visible && !w.minimised && !w.cloaked && !(w.layered && (w.transparent || w.alphaZero)) &&
         w.bounds.left < w.bounds.right && w.bounds.top < w.bounds.bottom;
}

bool GamesOwnWindow(const StackedWindow& w, const CoverSubject& game) {
  return w.window == game.gameWindow || w.ownedByGame ||
         (w.process == game.gameProcess && w.gameDialogTitle);
}

CoverKind CoverBy(const StackedWindow& w, const CoverSubject& game, const ScreenRegion& place) {
  if (GamesOwnWindow(w, game)) return CoverKind::None;
  if (!SeenByUser(w) || !Overlaps(w.bounds, place)) return CoverKind::None;
  if (w.window == game.ownWindow || w.process == game.ownProcess) return CoverKind::Own;
  return w.topmost && !game.gameTopmost ? CoverKind::Topmost : CoverKind::Other;
}

Cover CoverOf(const std::vector<StackedWindow>& above, const CoverSubject& game,
              const ScreenRegion& place) {
  Cover cover;
  for (const StackedWindow& w : above)
    if (const CoverKind kind = CoverBy(w, game, place); Strength(kind) > Strength(cover.kind))
      cover = {kind, w.window};
  return cover;
}

Cover StrongerCover(Cover a, Cover b) { return Strength(b.kind) > Strength(a.kind) ? b : a; }

bool RaiseForCover(const Cover& cover, std::uintptr_t& raisedFor) {
  if (cover.kind == CoverKind::None) {
    raisedFor = 0;
    return false;
  }
  if (cover.kind != CoverKind::Other || cover.window == raisedFor) return false;
  raisedFor = cover.window;
  return true;
}
