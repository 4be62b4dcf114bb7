#include <gtest/gtest.h>

#include <climits>
#include <map>

#include "screen/GlyphColumns.h"
#include "tests/support/ImageBuilder.h"

namespace {

constexpr ColorRef kInk = MakeColorRef(0xFF, 0xCC, 0x00);
constexpr ColorRef kBlack = 0;

// A masked rectangle 34 wide and 13 high, as the panel's score rectangle
// gives: the walk looks at columns 0-32 and rows 0-8.
class GlyphWalk : public testing::Test {
 protected:
  void SetUp() override { MakeSolid(masked_, 34, 13, kBlack); }
  // A glyph stroke: one column of ink over the rows given.
  void Stroke(int column, int top = 0, int bottom = 8) {
    PaintRect(masked_, column, top, 1, bottom - top + 1, kInk);
  }
  int Next(int start) { return FindNextGlyphColumn(masked_, rect_, start, kInk); }

  CxImage masked_;
  const ScreenRegion rect_{300, 250, 333, 262};
};

TEST_F(GlyphWalk, ReportsTheGapColumnBeforeEachGlyph) {
  Stroke(3);
  Stroke(4);
  Stroke(10);
  EXPECT_EQ(Next(0), 2);
  EXPECT_EQ(Next(4), 9);   // starting inside a glyph: its own end is the gap
  EXPECT_EQ(Next(11), -1);
}

TEST_F(GlyphWalk, SkipsAGlyphWithoutAGapBeforeIt) {
  Stroke(0);
  EXPECT_EQ(Next(0), -1);
  Stroke(5);
  EXPECT_EQ(Next(0), 4);
}

TEST_F(GlyphWalk, LooksOnlyAtRowsUpToBottomMinusTopMinusThreeAndBeforeTheLastColumn) {
  Stroke(8, 9, 12);     // rows 9-12: not looked at
  Stroke(33);           // the last column: right - left = 33 ends the walk
  EXPECT_EQ(Next(0), -1);
  Stroke(8, 8, 8);      // the lowest row looked at
  EXPECT_EQ(Next(0), 7);
}

TEST_F(GlyphWalk, TakesOnlyTheExactColour) {
  PaintRect(masked_, 6, 0, 1, 9, MakeColorRef(0xFF, 0xCC, 0x01));
  EXPECT_EQ(Next(0), -1);
  CxImage empty;
  EXPECT_EQ(FindNextGlyphColumn(empty, rect_, 0, kInk), -1);
}

TEST_F(GlyphWalk, NumberAppendsTheDigitsFoundAndSkipsUnreadGlyphs) {
  for (const int column : {0, 3, 11, 19, 27}) Stroke(column);
  const std::map<int, int> digits{{2, 1}, {10, -1}, {18, 9}, {26, 7}};
  std::map<int, int> asked;
  const int number = ReadGlyphNumber(masked_, rect_, kInk, [&](int column) {
    ++asked[column];
    return digits.at(column);
  });
  EXPECT_EQ(number, 197);
  EXPECT_EQ(asked.size(), 4u);  // the glyph in column 0 is never read
}

TEST_F(GlyphWalk, LoneGlyphInTheFirstColumnReadsZero) {
  Stroke(0);
  Stroke(1);
  EXPECT_EQ(ReadGlyphNumber(masked_, rect_, kInk, [](int) { return 8; }), 0);
}

TEST_F(GlyphWalk, NumberNeverOverflows) {
  for (int column = 1; column < 33; column += 2) Stroke(column);  // 16 glyphs
  const int number = ReadGlyphNumber(masked_, rect_, kInk, [](int) { return 9; });
  EXPECT_EQ(number, 999999999);
  EXPECT_GE(number, 0);
  EXPECT_LE(number, INT_MAX);
}

}  // namespace
