#pragma once
// Tile codes and the character codecs every engine rule uses.

#include <array>
#include <string_view>

// The double-six set, higher pip first, in the set order that the tile sets,
// the tile-name table and the board display's grid all follow.
inline constexpr int TILE_COUNT = 28;
inline constexpr std::array<std::string_view, TILE_COUNT> TileSet = {
    "66", "65", "64", "63", "62", "61", "60", "55", "54", "53", "52", "51", "50", "44",
    "43", "42", "41", "40", "33", "32", "31", "30", "22", "21", "20", "11", "10", "00"};

// Struck-out entry of a tile set.
inline constexpr std::string_view NO_TILE = "..";

// An entry that still holds a tile. The sets start as empty strings until
// their first reset; those hold no tile either.
inline bool IsLiveTile(std::string_view entry) {
  return entry.size() == 2 && entry[0] != '.' && entry[1] != '.';
}
