#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "tests/support/ScreenBuilder.h"

namespace {

TEST(ScreenQueries, BoardTilesAreTheTwoUpperSidePlacesOnly) {
  EXPECT_FALSE(Engine::HasBoardTiles(ScreenBuilder()));
  EXPECT_FALSE(Engine::HasBoardTiles(ScreenBuilder().At(POS_SIDE_TILE_BOTTOM, "43")));
  EXPECT_TRUE(Engine::HasBoardTiles(ScreenBuilder().At(POS_SIDE_TILE_UPPER, "43")));
  EXPECT_TRUE(Engine::HasBoardTiles(ScreenBuilder().At(POS_SIDE_TILE_LOWER + 1, "2")));
  EXPECT_FALSE(Engine::HasBoardTiles(BlankScreenString));
}

TEST(ScreenQueries, EndsEmptyUnlessAnyEndShows) {
  EXPECT_TRUE(Engine::AreEndsEmpty(ScreenBuilder()));
  EXPECT_TRUE(Engine::AreEndsEmpty(ScreenBuilder().Ends("....")));
  EXPECT_FALSE(Engine::AreEndsEmpty(ScreenBuilder().Ends("...a")));
  EXPECT_FALSE(Engine::AreEndsEmpty(ScreenBuilder().Ends("5...")));
}

struct SlotCase {
  const char* name;
  ScreenString hand;
  int highestDouble;
  int heaviest;
};

TEST(ScreenQueries, HighestDoubleAndHeaviestTile) {
  const SlotCase cases[] = {
      {"empty hand", ScreenBuilder(), -1, -1},
      {"only 0-0 is still found", ScreenBuilder().Hand({"..", "00"}), 2, 2},
      {"2-2 then 3-3 in slot 4", ScreenBuilder().Hand({"22", "..", "33"}), 4, 4},
      {"equal sums: first slot wins", ScreenBuilder().Hand({"42", "60"}), -1, 0},
      {"equal doubles: first wins", ScreenBuilder().Hand({"51", "44", "44"}), 2, 2},
      {"half read as '.' is not a double", ScreenBuilder().Hand({"..", "3.", "64"}), -1, 4},
      {"last slot 34", ScreenBuilder().At(34, "66"), 34, 34},
  };
  for (const SlotCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Engine::FindHighestDouble(c.hand), c.highestDouble);
    EXPECT_EQ(Engine::FindHeaviestTile(c.hand), c.heaviest);
  }
}

TEST(ScreenQueries, FindTileInHandMatchesInWrittenOrder) {
  const ScreenString s = ScreenBuilder().Hand({"..", "65", "31", "65"});
  EXPECT_EQ(Engine::FindTileInHand('6', '5', s), 2);
  EXPECT_EQ(Engine::FindTileInHand('5', '6', s), -1);
  EXPECT_EQ(Engine::FindTileInHand('1', '3', s), -1);
  EXPECT_EQ(Engine::FindTileInHand('3', '1', s), 4);
}

TEST(ScreenQueries, TileFitsEndByPipOfTheEnd) {
  const ScreenString s = ScreenBuilder().Hand({"43", "62", ".."}).Ends("3e.6");
  EXPECT_TRUE(Engine::TileFitsEnd(0, POS_END_LEFT, s));    // 3
  EXPECT_TRUE(Engine::TileFitsEnd(0, POS_END_TOP, s));     // double four lying across
  EXPECT_FALSE(Engine::TileFitsEnd(2, POS_END_LEFT, s));
  EXPECT_TRUE(Engine::TileFitsEnd(2, POS_END_BOTTOM, s));
  EXPECT_FALSE(Engine::TileFitsEnd(0, POS_END_RIGHT, s));  // no end there
  // An empty end is fitted by no tile, not by an empty place or a half read as dot.
  const ScreenString dots = ScreenBuilder().Hand({"..", "3."}).Ends("3...");
  EXPECT_FALSE(Engine::TileFitsEnd(0, POS_END_TOP, dots));
  EXPECT_FALSE(Engine::TileFitsEnd(2, POS_END_TOP, dots));
  EXPECT_FALSE(Engine::TileFitsEnd(0, POS_END_LEFT, dots));
  EXPECT_TRUE(Engine::TileFitsEnd(2, POS_END_LEFT, dots));
}

TEST(ScreenQueries, IsEndCountedReadsTheFlagOfEachEnd) {
  const ScreenString s = ScreenBuilder().Ends("1234", "YWY.").At(POS_CENTRE_EMPTY, "Y");
  EXPECT_TRUE(Engine::IsEndCounted(POS_END_LEFT, s));
  EXPECT_FALSE(Engine::IsEndCounted(POS_END_TOP, s));
  EXPECT_TRUE(Engine::IsEndCounted(POS_END_RIGHT, s));
  EXPECT_FALSE(Engine::IsEndCounted(POS_END_BOTTOM, s));
  ScreenString flag57 = s;
  flag57[POS_END_COUNTED] = 'Y';
  EXPECT_FALSE(Engine::IsEndCounted(POS_ENDS_VIEW, flag57));
  EXPECT_FALSE(Engine::IsEndCounted(POS_END_COUNTED, flag57));
}

TEST(ScreenQueries, CopyHandSlotsPutsTheExactHandOverTheHand) {
  const ScreenString s = ScreenBuilder()
                             .Hand({"12", "34", "56"})
                             .ExactHand({"65", "..", "43", "21"})
                             .At(POS_EXACT_HAND + 34, "00")
                             .At(POS_SIDE_TILE_UPPER, "55")
                             .Ends("1...", "Y...")
                             .MyTurn();
  const ScreenString copy = Engine::CopyHandSlots(s);
  ASSERT_EQ(copy.size(), s.size());
  EXPECT_EQ(copy.substr(0, 36), s.substr(POS_EXACT_HAND, 36));
  EXPECT_EQ(copy.substr(0, 8), "65..4321");
  EXPECT_EQ(copy.substr(34, 2), "00");
  EXPECT_EQ(copy.substr(36), s.substr(36));
}

TEST(ScreenQueries, BadIndexRaisesInsteadOfReadingPastTheEnd) {
  EXPECT_THROW(Engine::HasBoardTiles(ScreenString(20, '.')), std::out_of_range);
  EXPECT_THROW(Engine::CopyHandSlots(ScreenString(80, '.')), std::out_of_range);
}

}  // namespace
