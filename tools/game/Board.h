#pragma once
// The board as the engine sees it: four open ends (left, top, right, bottom),
// the first double as the spinner whose top and bottom arms open once a tile
// is played on its end, and a counted flag per end.

#include <array>

#include "tools/game/Tile.h"

namespace game {

enum EndIndex : int { kLeft = 0, kTop = 1, kRight = 2, kBottom = 3 };
inline constexpr int kEndCount = 4;

struct OpenEnd {
  int pip = -1;          // -1: no end there
  bool across = false;   // a double lying across: both halves count
  bool counted = false;  // false for an opened arm nobody has played on and
                         // for the right end of a lone double

  bool IsOpen() const { return pip >= 0; }
  int Value() const { return counted ? (across ? 2 * pip : pip) : 0; }
};

// Points a count scores: itself when a positive multiple of 5, else 0.
constexpr int FivesPoints(int count) { return count > 0 && count % 5 == 0 ? count : 0; }

class Board {
 public:
  bool IsEmpty() const { return tiles_ == 0; }
  const OpenEnd& End(int end) const { return ends_[end]; }

  // Whether the tile can be joined to that end of a board in play.
  bool Fits(Tile tile, int end) const;
  // The first tile of a hand; any tile may lead.
  void Lead(Tile tile);
  // Joins the tile to an end it fits.
  void Play(Tile tile, int end);
  // Sum of the counted ends.
  int Count() const;

 private:
  static constexpr unsigned Bit(int end) { return 1u << end; }

  std::array<OpenEnd, kEndCount> ends_{};
  int tiles_ = 0;
  bool spinnerPlayed_ = false;
  int spinnerPip_ = -1;
  unsigned spinnerEnds_ = 0;  // long ends the spinner still lies at
};

}  // namespace game
