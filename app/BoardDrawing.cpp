#include "app/BoardDrawing.h"

#include <cstddef>

#include "app/AppState.h"
#include "app/ScreenChars.h"
#include "res/resource.h"

namespace {

constexpr int kPipPictures[7] = {IDB_PIP0, IDB_PIP1, IDB_PIP2, IDB_PIP3, IDB_PIP4, IDB_PIP5, IDB_PIP6};
constexpr BoardPoint kSideMarkerPlace{130, 13};
constexpr BoardPoint kNoHintPlace = HintSlots[0];
constexpr std::size_t kHintEntryLength = 3;

int PipPicture(char c) { return kPipPictures[PipIndexOf(c)]; }

// A tile face at (x, y) with its two pips, and the two halves' overlays.
void AddTile(std::vector<BoardDrawOp>& ops, int x, int y, char c0, char c1, int left, int right) {
  ops.push_back({IDB_TILE_FACE, x, y});
  if (left) {
    ops.push_back({left, x + 1, y + 1});
    ops.push_back({right, x + 13, y + 1});
  }
  ops.push_back({PipPicture(c0), x + 3, y + 3});
  ops.push_back({PipPicture(c1), x + 16, y + 3});
}

void AddTiles(std::vector<BoardDrawOp>& ops, const ScreenString& s, const TileArray& tilesLeft,
              const std::array<bool, TILE_COUNT>& marks, BoardHint& hint) {
  for (int i = 0; i < TILE_COUNT; ++i) {
    const auto [x, y] = TileCells[i];
    const std::string& entry = tilesLeft[i];
    if (IsLiveTile(entry)) {
      AddTile(ops, x, y, entry[0], entry[1], marks[i] ? IDB_MARK_LEFT : 0, IDB_MARK_RIGHT);
      continue;
    }
    const std::string_view name = TileNames[i];
    for (int p = POS_HAND; p < POS_HAND + 2 * HAND_SLOT_COUNT; p += 2) {
      if (ScreenChar(s, p) != name[0] || ScreenChar(s, p + 1) != name[1]) continue;
      if (p == hint.slot) {
        AddTile(ops, x, y, name[0], name[1], IDB_HINT_LEFT, IDB_HINT_RIGHT);
        hint.slot = -1;
      } else {
        AddTile(ops, x, y, name[0], name[1], IDB_HAND_LEFT, IDB_HAND_RIGHT);
      }
    }
  }
}

void AddEnds(std::vector<BoardDrawOp>& ops, const ScreenString& s) {
  for (int k = POS_END_LEFT; k <= POS_END_BOTTOM; ++k) {
    const char c = ScreenChar(s, k);
    if (c == '.') continue;
    const auto [ex, ey] = MarkerPlace(k);
    ops.push_back({IDB_END_FRAME, ex, ey});
    ops.push_back({IDB_END_INNER, ex + 1, ey + 1});
    ops.push_back({PipPicture(c), ex + 3, ey + 3});
  }
}

void AddScoringHints(std::vector<BoardDrawOp>& ops, const std::string& hints) {
  const std::size_t entries = hints.size() / kHintEntryLength;
  for (std::size_t j = 0; j < entries && j < HintSlots.size(); ++j) {
    const auto [sx, sy] = HintSlots[j];
    const char* entry = hints.data() + j * kHintEntryLength;
    AddTile(ops, sx, sy, entry[0], entry[1], 0, 0);
    ops.push_back({IDB_SCORE5 + ScoreIndexOf(entry[2]), sx + 7, sy + 17});
  }
}

}  // namespace

BoardPoint MarkerPlace(int k) {
  switch (k) {
    case POS_SIDE_TILE_UPPER:
    case POS_SIDE_TILE_LOWER:
      return {0, 0};
    case POS_ENDS_VIEW:
      return {133, 38};
    case POS_END_LEFT:
      return {134, 39};
    case POS_END_TOP:
      return {161, 17};
    case POS_END_RIGHT:
      return {186, 39};
    case POS_END_BOTTOM:
      return {161, 61};
    default:
      return {};
  }
}

int PipIndexOf(char c) {
  if (c >= '1' && c <= '6') return c - '0';
  if (c >= 'b' && c <= 'g') return c - 'a';
  return 0;
}

int ScoreIndexOf(char c) { return c >= '1' && c <= '5' ? c - '0' : 0; }

void SetHintMove(BoardHint& hint, const MoveList& moves) {
  constexpr int kSlotLimit = POS_HAND + 2 * HAND_SLOT_COUNT;
  for (std::size_t i = 0; i < moves.size() && i < 2; ++i) {
    const int v = moves[i];
    if (v >= 0 && v < kSlotLimit) hint.slot = v;
    if (i == 0) hint.marker = MarkerPlace(v);
  }
}

std::vector<BoardDrawOp> PlanBoard(const ScreenString& screen, const TileArray& tilesLeft,
                                   const std::string& scoringHints,
                                   const std::array<bool, TILE_COUNT>& marks, BoardHint& hint) {
  std::vector<BoardDrawOp> ops;
  if (screen.size() == BlankScreenString.size()) return ops;
  AddTiles(ops, screen, tilesLeft, marks, hint);
  ops.push_back({ScreenChar(screen, POS_ENDS_VIEW) == 'D' ? IDB_SIDE_CROSS : IDB_SIDE_NO_CROSS,
                 kSideMarkerPlace.x, kSideMarkerPlace.y});
  AddEnds(ops, screen);
  if (ScreenChar(screen, POS_MY_TURN) == 'X') AddScoringHints(ops, scoringHints);
  if (scoringHints.empty()) ops.push_back({IDB_NO_HINT, kNoHintPlace.x, kNoHintPlace.y});
  const auto [x, y] = hint.marker;
  if (x > -1 && y > -1) {
    if (x > 0 || y >= 1) ops.push_back({IDB_HINT_MARKER, x, y - 12});
    if (hint.marker == MarkerPlace(POS_ENDS_VIEW)) ops.push_back({IDB_HINT_MARKER, x + 47, y - 12});
  }
  hint = BoardHint{};
  return ops;
}

bool PtInTileCell(int cellX, int cellY, int x, int y) {
  return cellX < x && x < cellX + kTileCellWidth && cellY < y && y < cellY + kTileCellHeight;
}

void ToggleTileMarksAt(int x, int y) {
  for (int i = 0; i < TILE_COUNT; ++i) {
    if (PtInTileCell(TileCells[i].x, TileCells[i].y, x, y)) g_AppState.TileMarks[i] = !g_AppState.TileMarks[i];
  }
}
