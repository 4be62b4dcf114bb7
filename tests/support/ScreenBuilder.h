#pragma once
// Builds readable ScreenStrings for tests: a 102-character reading of '.'
// with the hand, ends, flags and side tiles written where the layout puts them.

#include <initializer_list>
#include <string_view>

#include "screen/ScreenString.h"

class ScreenBuilder {
 public:
  ScreenBuilder() : s_(SCREENSTRING_LENGTH, '.') {}

  // Hand tiles into slots 0, 1, 2 ... ("..": an empty slot), as read (0-35).
  ScreenBuilder& Hand(std::initializer_list<std::string_view> tiles) {
    return Tiles(POS_HAND, tiles);
  }
  // The exact hand (66-101), which the engine decides on.
  ScreenBuilder& ExactHand(std::initializer_list<std::string_view> tiles) {
    return Tiles(POS_EXACT_HAND, tiles);
  }
  // Both hand readings at once.
  ScreenBuilder& BothHands(std::initializer_list<std::string_view> tiles) {
    return Hand(tiles).ExactHand(tiles);
  }
  // Ends 44-47 (left, top, right, bottom) and their counted flags 57-60.
  ScreenBuilder& Ends(std::string_view ends, std::string_view counted = "....") {
    s_[POS_ENDS_VIEW] = 'D';
    return At(POS_ENDS, ends).At(POS_END_COUNTED, counted);
  }
  // The turn marker.
  ScreenBuilder& MyTurn() { return At(POS_MY_TURN, "X"); }
  ScreenBuilder& Flag(int pos) { return At(pos, "X"); }
  ScreenBuilder& At(int pos, std::string_view text) {
    for (char c : text) s_.at(static_cast<size_t>(pos++)) = c;
    return *this;
  }

  operator ScreenString() const { return s_; }
  const ScreenString& str() const { return s_; }

 private:
  ScreenBuilder& Tiles(int first, std::initializer_list<std::string_view> tiles) {
    int pos = first;
    for (std::string_view t : tiles) {
      At(pos, t);
      pos += 2;
    }
    return *this;
  }

  ScreenString s_;
};
