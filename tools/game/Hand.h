#pragma once
// A player's tiles in the 18 places of the screen: a played tile leaves a gap,
// a drawn tile takes the first free place.

#include <array>
#include <optional>

#include "tools/game/Tile.h"

namespace game {

inline constexpr int kHandPlaces = 18;

class Hand {
 public:
  // The place the tile went to; -1 when all places are taken.
  int Add(Tile tile);
  Tile Take(int place);
  const std::optional<Tile>& At(int place) const { return places_[place]; }
  int Size() const;
  int Pips() const;
  bool IsFull() const { return Size() == kHandPlaces; }

 private:
  std::array<std::optional<Tile>, kHandPlaces> places_{};
};

}  // namespace game
