#pragma once
// A domino of the double-six set, halves kept higher pip first.

#include <array>

namespace game {

inline constexpr int kSetSize = 28;
inline constexpr int kHighestPip = 6;

struct Tile {
  int hi = 0;
  int lo = 0;

  int Pips() const { return hi + lo; }
  bool IsDouble() const { return hi == lo; }
  bool Has(int pip) const { return hi == pip || lo == pip; }
  // The half left showing when the tile is joined by its pip half.
  int Other(int pip) const { return hi == pip ? lo : hi; }
  friend bool operator==(Tile, Tile) = default;
};

// Either order of halves gives the same tile.
constexpr Tile MakeTile(int a, int b) { return a >= b ? Tile{a, b} : Tile{b, a}; }

// The 28 tiles in set order: 66 65 ... 60 55 ... 00.
std::array<Tile, kSetSize> FullSet();

}  // namespace game
