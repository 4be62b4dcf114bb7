#include "tools/game/Board.h"

namespace game {

bool Board::Fits(Tile tile, int end) const {
  if (IsEmpty() || end < 0 || end >= kEndCount) return false;
  const OpenEnd& e = ends_[end];
  return e.IsOpen() && tile.Has(e.pip);
}

void Board::Lead(Tile tile) {
  ends_ = {};
  // A lone double is one tile at both long ends: it counts once, at the left.
  ends_[kLeft] = OpenEnd{tile.hi, tile.IsDouble(), true};
  ends_[kRight] = OpenEnd{tile.lo, tile.IsDouble(), !tile.IsDouble()};
  tiles_ = 1;
  spinnerPlayed_ = tile.IsDouble();
  spinnerPip_ = spinnerPlayed_ ? tile.hi : -1;
  spinnerEnds_ = spinnerPlayed_ ? Bit(kLeft) | Bit(kRight) : 0;
}

void Board::Play(Tile tile, int end) {
  OpenEnd& e = ends_[end];
  const bool onSpinner = (spinnerEnds_ & Bit(end)) != 0;
  e = OpenEnd{tile.Other(e.pip), tile.IsDouble(), true};
  ++tiles_;
  if (onSpinner) {
    // A lone spinner is left at the other long end until that side is played
    // too, and counts there from now on.
    spinnerEnds_ &= ~Bit(end);
    if (spinnerEnds_ != 0) {
      ends_[end == kLeft ? kRight : kLeft].counted = true;
    } else {
      ends_[kTop] = OpenEnd{spinnerPip_, false, false};
      ends_[kBottom] = OpenEnd{spinnerPip_, false, false};
    }
  } else if (tile.IsDouble() && !spinnerPlayed_) {
    spinnerPlayed_ = true;
    spinnerPip_ = tile.hi;
    spinnerEnds_ = Bit(end);
  }
}

int Board::Count() const {
  int count = 0;
  for (const OpenEnd& e : ends_) count += e.Value();
  return count;
}

}  // namespace game
