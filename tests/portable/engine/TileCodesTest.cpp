#include <gtest/gtest.h>

#include "engine/Engine.h"

namespace {

struct CodecRow {
  char in;
  char pip;
  int value;
  char dbl;
  bool isDouble;
};

TEST(TileCodes, CodecsCoverEveryCharacterClass) {
  const CodecRow rows[] = {
      {'0', '0', 0, 'a', false},  {'1', '1', 1, 'b', false}, {'5', '5', 5, 'f', false},
      {'6', '6', 6, 'g', false},  {'a', '0', 0, 'a', true},  {'b', '1', 2, 'b', true},
      {'c', '2', 4, 'c', true},   {'g', '6', 12, 'g', true}, {'.', '.', 0, '.', false},
      {'7', '.', 0, '.', false},  {'h', '.', 0, '.', false}, {'X', '.', 0, '.', false},
      {'Y', '.', 0, '.', false},  {'\0', '.', 0, '.', false},
      {static_cast<char>(0xFF), '.', 0, '.', false},
  };
  for (const CodecRow& r : rows) {
    SCOPED_TRACE(testing::Message() << "char " << static_cast<int>(r.in));
    EXPECT_EQ(Engine::PipOf(r.in), r.pip);
    EXPECT_EQ(Engine::EndValue(r.in), r.value);
    EXPECT_EQ(Engine::DoubleOf(r.in), r.dbl);
    EXPECT_EQ(Engine::IsDoubleEnd(r.in), r.isDouble);
  }
}

TEST(TileCodes, ScoreCodeOnlyForFiveToThirty) {
  const std::pair<int, char> rows[] = {{5, '0'},  {10, '1'}, {15, '2'}, {20, '3'}, {25, '4'},
                                       {30, '5'}, {0, '.'},  {35, '.'}, {-5, '.'}, {12, '.'}};
  for (const auto& [points, code] : rows) EXPECT_EQ(Engine::ScoreCode(points), code) << points;
}

TEST(TileCodes, SetOrderIsHigherPipFirstFromDoubleSixDown) {
  int i = 0;
  for (char hi = '6'; hi >= '0'; --hi)
    for (char lo = hi; lo >= '0'; --lo) {
      const char code[] = {hi, lo, '\0'};
      EXPECT_EQ(TileSet.at(i++), code);
    }
  EXPECT_EQ(i, TILE_COUNT);
}

}  // namespace
