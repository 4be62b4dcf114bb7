// The board display's drawing list: which picture goes where for the
// readings, tiles left, marks, scoring hints and hinted moves that matter.
#include "app/BoardDrawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/AppState.h"
#include "engine/TileTracking.h"
#include "res/resource.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ScreenBuilder.h"

namespace {

class BoardDrawing : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    ResetAppState();
  }
  std::vector<BoardDrawOp> Plan(const ScreenString& s) {
    return PlanBoard(s, g_EngineState.TilesLeft, g_EngineState.ScoringHints, g_AppState.TileMarks, hint_);
  }
  BoardHint hint_;
};

// Where a picture is drawn, in drawing order.
std::vector<BoardPoint> Places(const std::vector<BoardDrawOp>& ops, int picture) {
  std::vector<BoardPoint> places;
  for (const BoardDrawOp& op : ops) {
    if (op.picture == picture) places.push_back({op.x, op.y});
  }
  return places;
}

int IndexOfTile(std::string_view name) {
  return static_cast<int>(std::find(TileSet.begin(), TileSet.end(), name) - TileSet.begin());
}

TEST(TileCells, FormTheTriangleOfTheSet) {
  EXPECT_EQ(TileCells[IndexOfTile("66")], (BoardPoint{3, 53}));
  EXPECT_EQ(TileCells[IndexOfTile("60")], (BoardPoint{3, 149}));
  EXPECT_EQ(TileCells[IndexOfTile("55")], (BoardPoint{32, 69}));
  EXPECT_EQ(TileCells[IndexOfTile("00")], (BoardPoint{177, 149}));
  EXPECT_EQ(TileNames[IndexOfTile("31")], "31");
}

TEST(PictureIndex, PipAndScoreCharsPickTheirPictures) {
  struct Case {
    char c;
    int pip, score;
  };
  const Case cases[] = {{'0', 0, 0}, {'1', 1, 1}, {'5', 5, 5}, {'6', 6, 0}, {'a', 0, 0},
                        {'b', 1, 0}, {'g', 6, 0}, {'.', 0, 0}, {'7', 0, 0}, {'X', 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(PipIndexOf(c.c), c.pip) << c.c;
    EXPECT_EQ(ScoreIndexOf(c.c), c.score) << c.c;
  }
}

TEST_F(BoardDrawing, TheBlankStringDrawsNothingAndKeepsTheHint) {
  ResetTilesLeft();
  SetHintMove(hint_, {46, 4});
  EXPECT_TRUE(Plan(BlankScreenString).empty());
  EXPECT_EQ(hint_.marker, (BoardPoint{186, 39}));
  EXPECT_EQ(hint_.slot, 4);
}

TEST_F(BoardDrawing, AtAHandStartEveryTileShowsWithItsPipsAndMarkedOnesTheirMarks) {
  ResetTilesLeft();
  g_AppState.TileMarks[IndexOfTile("66")] = true;
  g_AppState.TileMarks[IndexOfTile("00")] = true;
  const std::vector<BoardDrawOp> ops = Plan(ScreenBuilder());

  const std::vector<BoardPoint> faces = Places(ops, IDB_TILE_FACE);
  ASSERT_EQ(faces.size(), 28u);
  for (int i = 0; i < TILE_COUNT; ++i) EXPECT_EQ(faces[i], TileCells[i]) << TileSet[i];
  EXPECT_EQ(Places(ops, IDB_MARK_LEFT), (std::vector<BoardPoint>{{4, 54}, {178, 150}}));
  EXPECT_EQ(Places(ops, IDB_MARK_RIGHT), (std::vector<BoardPoint>{{16, 54}, {190, 150}}));
  EXPECT_TRUE(Places(ops, IDB_HAND_LEFT).empty());
  // "65": a 6 on the left half, a 5 on the right.
  const BoardPoint cell = TileCells[IndexOfTile("65")];
  const auto at = [&](int pic, int x, int y) {
    return std::count(ops.begin(), ops.end(), BoardDrawOp{pic, x, y});
  };
  EXPECT_EQ(at(IDB_PIP6, cell.x + 3, cell.y + 3), 1);
  EXPECT_EQ(at(IDB_PIP5, cell.x + 16, cell.y + 3), 1);
}

TEST_F(BoardDrawing, TheHintedTileShowsItsHintOnceAndTheMarkerGoesOnItsEnd) {
  ResetTilesLeft();
  RemoveFromTilesLeft('3', '1');
  const ScreenString s = ScreenBuilder().Hand({"66", "55", "31"}).Ends("3.1.").MyTurn();
  RemoveFromTilesLeft('6', '6');
  RemoveFromTilesLeft('5', '5');
  const BoardPoint cell = TileCells[IndexOfTile("31")];

  SetHintMove(hint_, {46, 4});
  std::vector<BoardDrawOp> ops = Plan(s);
  EXPECT_EQ(Places(ops, IDB_HINT_LEFT), (std::vector<BoardPoint>{{cell.x + 1, cell.y + 1}}));
  EXPECT_EQ(Places(ops, IDB_HINT_RIGHT), (std::vector<BoardPoint>{{cell.x + 13, cell.y + 1}}));
  EXPECT_EQ(Places(ops, IDB_HAND_LEFT).size(), 2u);  // 66 and 55
  EXPECT_EQ(Places(ops, IDB_HINT_MARKER), (std::vector<BoardPoint>{{186, 27}}));

  // The next paint without a new hint: plain hand overlays, no marker.
  ops = Plan(s);
  EXPECT_TRUE(Places(ops, IDB_HINT_LEFT).empty());
  EXPECT_EQ(Places(ops, IDB_HAND_LEFT).size(), 3u);
  EXPECT_TRUE(Places(ops, IDB_HINT_MARKER).empty());
}

TEST_F(BoardDrawing, AHandTileReadInTheReverseOrderOfItsNameIsNotDrawn) {
  ResetTilesLeft();
  RemoveFromTilesLeft('6', '5');
  const std::vector<BoardDrawOp> ops = Plan(ScreenBuilder().Hand({"56"}));
  EXPECT_EQ(Places(ops, IDB_TILE_FACE).size(), 27u);
  EXPECT_TRUE(Places(ops, IDB_HAND_LEFT).empty());
}

TEST_F(BoardDrawing, HintMarkersForEachKindOfMove) {
  struct Case {
    MoveList moves;
    std::vector<BoardPoint> markers;
  };
  const Case cases[] = {
      {{43}, {{133, 26}, {180, 26}}},  // the ends view: drawn twice
      {{44, 0}, {{134, 27}}},
      {{45, 0}, {{161, 5}}},
      {{47, 0}, {{161, 49}}},
      {{38, 0}, {}},  // the lone side tile: (0, 0) is not drawn
      {{40, 0}, {}},
      {{0}, {}},      // a lead: no marker
      {{49}, {}},     // an action code without a place
      {{250}, {}},    // outside the position space
      {{-3}, {}},
  };
  for (const Case& c : cases) {
    hint_ = BoardHint{};
    SetHintMove(hint_, c.moves);
    EXPECT_EQ(Places(Plan(ScreenBuilder()), IDB_HINT_MARKER), c.markers) << c.moves[0];
    EXPECT_EQ(hint_.marker, BoardPoint{}) << "a paint shows the marker once";
  }
}

TEST_F(BoardDrawing, TheHintSlotComesFromEitherOfTheFirstTwoElements) {
  struct Case {
    MoveList moves;
    int slot;
    BoardPoint marker;
  };
  const Case cases[] = {
      {{}, -1, {}},
      {{6}, 6, {}},
      {{46, 34}, 34, {186, 39}},
      {{38, 10}, 10, {0, 0}},
      {{46, 36}, -1, {186, 39}},   // 36 is no hand slot
      {{4, 8, 12}, 8, {}},         // further elements are ignored
  };
  for (const Case& c : cases) {
    BoardHint hint;
    SetHintMove(hint, c.moves);
    EXPECT_EQ(hint.slot, c.slot);
    EXPECT_EQ(hint.marker, c.marker);
  }
}

TEST_F(BoardDrawing, TenScoringHintsOnTheTurnShowTheFirstEight) {
  ResetTilesLeft();
  // Two pips and a score code each; the last two do not fit.
  g_EngineState.ScoringHints = "110221332443554665000115442603";
  const std::vector<BoardDrawOp> ops = Plan(ScreenBuilder().MyTurn());
  std::vector<BoardDrawOp> scores;
  for (const BoardDrawOp& op : ops) {
    if (op.picture >= IDB_SCORE5 && op.picture <= IDB_SCORE30) scores.push_back(op);
  }
  const int codes[] = {0, 1, 2, 3, 4, 5, 0, 5};
  ASSERT_EQ(scores.size(), 8u);
  for (size_t j = 0; j < 8; ++j) {
    EXPECT_EQ(scores[j], (BoardDrawOp{IDB_SCORE5 + codes[j], HintSlots[j].x + 7, HintSlots[j].y + 17})) << j;
  }
  // Slot 0 holds "11": a tile face with a 1 on each half.
  for (const BoardDrawOp& expected : {BoardDrawOp{IDB_TILE_FACE, 2, 13}, BoardDrawOp{IDB_PIP1, 5, 16},
                                      BoardDrawOp{IDB_PIP1, 18, 16}}) {
    EXPECT_EQ(std::count(ops.begin(), ops.end(), expected), 1);
  }
  EXPECT_TRUE(Places(ops, IDB_NO_HINT).empty());

  // Not the player's turn: no hints drawn, and none missing either.
  const std::vector<BoardDrawOp> waiting = Plan(ScreenBuilder());
  EXPECT_TRUE(Places(waiting, IDB_SCORE5).empty());
  EXPECT_TRUE(Places(waiting, IDB_NO_HINT).empty());
}

TEST_F(BoardDrawing, NoScoringHintsShowTheNoHintPictureOnAnyTurn) {
  for (const ScreenString& s : {ScreenString(ScreenBuilder()), ScreenString(ScreenBuilder().MyTurn())}) {
    EXPECT_EQ(Places(Plan(s), IDB_NO_HINT), (std::vector<BoardPoint>{{2, 13}}));
  }
}

TEST_F(BoardDrawing, OpenEndsAndTheSideMarker) {
  const std::vector<BoardDrawOp> ops = Plan(ScreenBuilder().Ends("a.g3"));
  EXPECT_EQ(Places(ops, IDB_SIDE_CROSS), (std::vector<BoardPoint>{{130, 13}}));
  EXPECT_EQ(Places(ops, IDB_END_FRAME), (std::vector<BoardPoint>{{134, 39}, {186, 39}, {161, 61}}));
  EXPECT_EQ(Places(ops, IDB_END_INNER), (std::vector<BoardPoint>{{135, 40}, {187, 40}, {162, 62}}));
  // A double lying across draws the pip of its pip: 'a' is 0, 'g' is 6.
  for (const BoardDrawOp& expected : {BoardDrawOp{IDB_PIP0, 137, 42}, BoardDrawOp{IDB_PIP6, 189, 42},
                                      BoardDrawOp{IDB_PIP3, 164, 64}}) {
    EXPECT_EQ(std::count(ops.begin(), ops.end(), expected), 1);
  }
  EXPECT_EQ(Places(Plan(ScreenBuilder().At(POS_ENDS_VIEW, "U")), IDB_SIDE_NO_CROSS),
            (std::vector<BoardPoint>{{130, 13}}));
}

TEST_F(BoardDrawing, AReadingOfTheWrongLengthDrawsWhatItHolds) {
  ResetTilesLeft();
  RemoveFromTilesLeft('6', '6');
  for (const ScreenString& s : {ScreenString(), ScreenString("66"), ScreenString(101, 'X')}) {
    hint_ = BoardHint{};
    SetHintMove(hint_, {43});
    EXPECT_FALSE(Plan(s).empty()) << s.size();
  }
  EXPECT_EQ(Places(Plan("66"), IDB_HAND_LEFT), (std::vector<BoardPoint>{{4, 54}}));
}

TEST_F(BoardDrawing, AClickTogglesTheMarkOfTheCellStrictlyAroundIt) {
  const int i = IndexOfTile("43");
  const BoardPoint cell = TileCells[i];
  struct Case {
    int x, y;
    bool toggles;
  };
  const Case cases[] = {
      {cell.x + 1, cell.y + 1, true},   {cell.x + 28, cell.y + 15, true}, {cell.x, cell.y + 5, false},
      {cell.x + 29, cell.y + 5, false}, {cell.x + 5, cell.y, false},      {cell.x + 5, cell.y + 16, false},
  };
  for (const Case& c : cases) {
    ResetAppState();
    ToggleTileMarksAt(c.x, c.y);
    EXPECT_EQ(g_AppState.TileMarks[i], c.toggles) << c.x << "," << c.y;
    EXPECT_EQ(std::count(g_AppState.TileMarks.begin(), g_AppState.TileMarks.end(), true), c.toggles ? 1 : 0);
  }
  ResetAppState();
  ToggleTileMarksAt(cell.x + 10, cell.y + 8);
  ToggleTileMarksAt(cell.x + 10, cell.y + 8);
  EXPECT_FALSE(g_AppState.TileMarks[i]);
}

}  // namespace
