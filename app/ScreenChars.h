#pragma once
// Reading one position of a ScreenString that may be shorter than expected:
// a position past its end reads as '.', so a reading of the wrong length
// shows nothing instead of failing.
#include <cstddef>

#include "screen/ScreenString.h"

inline char ScreenChar(const ScreenString& s, int pos) {
  return pos >= 0 && static_cast<std::size_t>(pos) < s.size() ? s[static_cast<std::size_t>(pos)] : '.';
}

// Hand places 0-17 whose first character shows a tile.
inline int CountHandPlacesWithFirstChar(const ScreenString& s) {
  int n = 0;
  for (int i = 0; i < HAND_SLOT_COUNT; ++i) n += ScreenChar(s, POS_HAND + 2 * i) != '.';
  return n;
}

// Hand places 0-17 whose two characters both show a tile.
inline int CountHandPlacesWithTile(const ScreenString& s) {
  int n = 0;
  for (int i = 0; i < HAND_SLOT_COUNT; ++i) {
    n += ScreenChar(s, POS_HAND + 2 * i) != '.' && ScreenChar(s, POS_HAND + 2 * i + 1) != '.';
  }
  return n;
}
