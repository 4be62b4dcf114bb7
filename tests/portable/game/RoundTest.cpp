// One hand: drawing, passing, the hand limit, dominoes and blocks.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/game/Round.h"

namespace game {
namespace {

// Tiles written "64 55 10".
std::vector<Tile> Tiles(const std::string& text) {
  std::vector<Tile> tiles;
  for (size_t i = 0; i + 1 < text.size(); i += 3) tiles.push_back(MakeTile(text[i] - '0', text[i + 1] - '0'));
  return tiles;
}

Hand HandOf(const std::string& text) {
  Hand hand;
  for (Tile t : Tiles(text)) hand.Add(t);
  return hand;
}

TEST(RoundTest, RoundsToTheNearestFive) {
  const int cases[][2] = {{0, 0}, {2, 0}, {3, 5}, {7, 5}, {8, 10}, {12, 10}, {13, 15}, {62, 60}};
  for (const auto& c : cases) EXPECT_EQ(RoundToFive(c[0]), c[1]) << c[0];
}

TEST(RoundTest, HandKeepsGapsAndFillsTheFirstFreePlace) {
  Hand hand = HandOf("64 55 10");
  EXPECT_EQ(hand.Take(1), MakeTile(5, 5));
  EXPECT_FALSE(hand.At(1).has_value());
  EXPECT_EQ(hand.Add(MakeTile(3, 2)), 1);
  EXPECT_EQ(hand.Add(MakeTile(2, 2)), 3);
  EXPECT_EQ(hand.Pips(), 10 + 5 + 1 + 4);
  EXPECT_THROW(hand.Take(4), std::invalid_argument);
}

TEST(RoundTest, DrawsUntilATileFitsIntoTheFirstFreePlaces) {
  Round round(HandOf("66 22"), HandOf("33 11 50"), Tiles("61 42 20"), 0);
  EXPECT_EQ(round.Apply({0, kLead}), 0);  // 6-6 alone counts 12
  EXPECT_EQ(round.DrawUntilPlayable(), 3) << "2-0 and 4-2 do not fit, 6-1 does";
  EXPECT_EQ(round.HandOf(1).At(3), MakeTile(2, 0));
  EXPECT_EQ(round.HandOf(1).At(4), MakeTile(4, 2));
  EXPECT_EQ(round.HandOf(1).At(5), MakeTile(6, 1));
  EXPECT_EQ(round.BoneyardSize(), 0);
  const std::vector<Play> legal = round.LegalPlays();
  EXPECT_EQ(legal, (std::vector<Play>{{5, kLeft}, {5, kRight}}));
  EXPECT_EQ(round.DrawUntilPlayable(), 0) << "a player who can play draws nothing";
}

TEST(RoundTest, AFullHandStopsDrawingAndPasses) {
  // Seventeen tiles without a six: one more draw fills the hand, and the rest stay.
  const std::string noSix = "55 54 53 52 51 50 44 43 42 41 40 33 32 31 30 22 21";
  Round round(HandOf("66 65"), HandOf(noSix), Tiles("20 11 10 00"), 0);
  round.Apply({0, kLead});
  EXPECT_EQ(round.DrawUntilPlayable(), 1);
  EXPECT_TRUE(round.HandOf(1).IsFull());
  EXPECT_EQ(round.BoneyardSize(), 3);
  EXPECT_TRUE(round.LegalPlays().empty());
  round.Pass();
  EXPECT_FALSE(round.IsOver()) << "one pass does not block the hand";
  EXPECT_EQ(round.ToMove(), 0);
}

TEST(RoundTest, DominoScoresTheOpponentsPipsRounded) {
  Round round(HandOf("64 41"), HandOf("43 32 00"), {}, 0);
  EXPECT_EQ(round.Apply({0, kLead}), 10);
  EXPECT_EQ(round.Apply({0, kRight}), 0);  // 4-3: ends 6 and 3 count 9
  EXPECT_EQ(round.LegalPlays(), (std::vector<Play>{}));
  round.Pass();  // 4-1 fits nothing; the boneyard is empty
  EXPECT_EQ(round.Apply({1, kRight}), 0);  // 3-2: ends 6 and 2
  round.Pass();
  ASSERT_FALSE(round.IsOver()) << "a play between two passes does not block";
  EXPECT_TRUE(round.LegalPlays().empty());
  round.Pass();
  EXPECT_TRUE(round.IsOver()) << "both players passed in a row";
  EXPECT_TRUE(round.IsBlocked());
  EXPECT_EQ(round.Winner(), 1) << "0-0 (0 pips) is lower than 4-1";
  EXPECT_EQ(round.Bonus(), 5);

  Round domino(HandOf("64"), HandOf("43 32 00 51"), {}, 0);
  EXPECT_EQ(domino.Apply({0, kLead}), 10);
  EXPECT_TRUE(domino.IsOver());
  EXPECT_FALSE(domino.IsBlocked());
  EXPECT_EQ(domino.Winner(), 0);
  EXPECT_EQ(domino.Bonus(), 20) << "7 + 5 + 0 + 6 = 18 rounds to 20";
}

TEST(RoundTest, BlockWithEqualTotalsScoresNothing) {
  Round round(HandOf("66 32"), HandOf("41"), {}, 0);
  round.Apply({0, kLead});
  round.Pass();
  round.Pass();
  EXPECT_TRUE(round.IsOver());
  EXPECT_EQ(round.Winner(), -1);
  EXPECT_EQ(round.Bonus(), 0);
}

TEST(RoundTest, RejectsPlaysThatAreNotLegal) {
  Round round(HandOf("64 41"), HandOf("43 32"), {}, 0);
  EXPECT_THROW(round.Apply({0, kLeft}), std::invalid_argument) << "the empty board takes a lead";
  EXPECT_THROW(round.Apply({5, kLead}), std::invalid_argument) << "no tile there";
  round.Apply({0, kLead});
  EXPECT_THROW(round.Apply({1, kLead}), std::invalid_argument);
  EXPECT_THROW(round.Apply({1, kLeft}), std::invalid_argument) << "3-2 fits neither 6 nor 4";
}

TEST(RoundTest, DealGivesSevenEachAndFourteenToTheBoneyard) {
  Rng rng(7);
  const Round round = Round::Deal(rng, 1);
  EXPECT_EQ(round.ToMove(), 1);
  EXPECT_EQ(round.HandOf(0).Size(), 7);
  EXPECT_EQ(round.HandOf(1).Size(), 7);
  EXPECT_EQ(round.BoneyardSize(), 14);
}

}  // namespace
}  // namespace game
