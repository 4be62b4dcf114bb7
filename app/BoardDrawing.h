#pragma once
// What the board display draws, as a list of pictures and places computed
// from the ScreenString, the tiles left, the scoring hints, the tile marks
// and the hinted move; the display's paint only draws the list. Portable.
// Every place is in the display's client pixels.
#include <array>
#include <string>
#include <vector>

#include "engine/EngineState.h"
#include "engine/TileCodes.h"
#include "screen/ScreenString.h"

struct BoardPoint {
  int x = -1, y = -1;
  friend constexpr bool operator==(BoardPoint, BoardPoint) = default;
};

// One picture (its bitmap resource id) with its top-left corner at (x, y).
struct BoardDrawOp {
  int picture = 0;
  int x = 0, y = 0;
  friend constexpr bool operator==(const BoardDrawOp&, const BoardDrawOp&) = default;
};

// The display sits 11 pixels right of and below the dialog's client origin,
// and shows the skin from that point on.
inline constexpr int kBoardInset = 11;

// A tile cell is the size of the tile face.
inline constexpr int kTileCellWidth = 29;
inline constexpr int kTileCellHeight = 16;

// The cell of each tile in set order, a triangle: the tile with pips h >= l
// lies at x = 3 + 29 (6 - h), y = 53 + 16 (6 - l).
constexpr std::array<BoardPoint, TILE_COUNT> MakeTileCells() {
  std::array<BoardPoint, TILE_COUNT> cells{};
  for (int i = 0; i < TILE_COUNT; ++i) {
    const int h = TileSet[i][0] - '0', l = TileSet[i][1] - '0';
    cells[i] = BoardPoint{3 + kTileCellWidth * (6 - h), 53 + kTileCellHeight * (6 - l)};
  }
  return cells;
}
inline constexpr std::array<BoardPoint, TILE_COUNT> TileCells = MakeTileCells();

// The tile names of the cells are the set's tile codes, higher pip first.
inline constexpr const auto& TileNames = TileSet;

// The marker place of ScreenString position k; (-1, -1) for every position
// without one, and for any value outside the position space.
BoardPoint MarkerPlace(int k);

// Where the scoring hints are drawn, in order.
inline constexpr std::array<BoardPoint, 8> HintSlots = {
    BoardPoint{2, 13}, {32, 13}, {62, 13}, {92, 13}, {2, 33}, {32, 33}, {62, 33}, {92, 33}};

// The picture index of a pip or end char: '1'-'6' and 'b'-'g' give 1-6,
// every other char 0.
int PipIndexOf(char c);
// The score picture index of a score code: '1'-'5' give 1-5, every other 0.
int ScoreIndexOf(char c);

// The hinted move as the display keeps it until a paint shows it.
struct BoardHint {
  BoardPoint marker{};  // where the hint marker goes; (-1, -1) none
  int slot = -1;        // the hand position (0-34) of the hinted tile; -1 none
};

// Takes the engine's answer: a target's marker place, and a hand slot from
// either of the first two elements. An empty list changes nothing.
void SetHintMove(BoardHint& hint, const MoveList& moves);

// The pictures of one paint after the background, in drawing order. A
// string of the blank string's length draws nothing more and keeps the
// hint; otherwise the paint shows the hint once and clears it.
std::vector<BoardDrawOp> PlanBoard(const ScreenString& screen, const TileArray& tilesLeft,
                                   const std::string& scoringHints,
                                   const std::array<bool, TILE_COUNT>& marks, BoardHint& hint);

// Toggles the mark of every cell that holds the point strictly inside.
void ToggleTileMarksAt(int x, int y);

// The point lies strictly inside the 29 x 16 cell at (cellX, cellY).
bool PtInTileCell(int cellX, int cellY, int x, int y);
