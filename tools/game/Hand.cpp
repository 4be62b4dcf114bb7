#include "tools/game/Hand.h"

#include <stdexcept>

namespace game {

int Hand::Add(Tile tile) {
  for (int i = 0; i < kHandPlaces; ++i) {
    if (!places_[i]) {
      places_[i] = tile;
      return i;
    }
  }
  return -1;
}

Tile Hand::Take(int place) {
  std::optional<Tile>& slot = places_.at(place);
  if (!slot) throw std::invalid_argument("no tile in that hand place");
  Tile tile = *slot;
  slot.reset();
  return tile;
}

int Hand::Size() const {
  int n = 0;
  for (const auto& p : places_) n += p.has_value();
  return n;
}

int Hand::Pips() const {
  int pips = 0;
  for (const auto& p : places_)
    if (p) pips += p->Pips();
  return pips;
}

}  // namespace game
