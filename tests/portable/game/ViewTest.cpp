// The player's view as a ScreenString and the MoveList form of a play.

#include <gtest/gtest.h>

#include "tests/support/ScreenBuilder.h"
#include "tools/game/Game.h"
#include "tools/game/RandomPlayer.h"
#include "tools/game/View.h"

namespace game {
namespace {

class ViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (auto [a, b] : {std::pair{4, 6}, {1, 0}, {5, 5}, {3, 2}}) hand.Add(MakeTile(a, b));
    hand.Take(1);  // a played tile leaves its place empty
  }
  Hand hand;
};

TEST_F(ViewTest, EmptyBoardOnTheTurn) {
  const ScreenString expected =
      ScreenBuilder().BothHands({"64", "..", "55", "32"}).Ends("....", "....").MyTurn().At(POS_CENTRE_EMPTY, "X");
  EXPECT_EQ(RenderView(Board{}, hand, true), expected);
}

TEST_F(ViewTest, BoardWithOpenArmsOnTheTurn) {
  Board board;
  board.Lead(MakeTile(6, 4));
  board.Play(MakeTile(4, 4), kRight);
  board.Play(MakeTile(4, 1), kRight);
  const ScreenString expected =
      ScreenBuilder().BothHands({"64", "..", "55", "32"}).Ends("6414", "YWYW").MyTurn();
  EXPECT_EQ(RenderView(board, hand, true), expected);
}

TEST_F(ViewTest, OffTheTurnShowsNoColoursAndNoExactHand) {
  Board board;
  board.Lead(MakeTile(5, 5));
  const ScreenString expected = ScreenBuilder().Hand({"64", "..", "55", "32"}).Ends("f.f.", "....");
  EXPECT_EQ(RenderView(board, hand, false), expected);
}

// Plays at random and checks every view it is shown on its turn: the ends
// flagged 'Y' add up to the board count handed over beside the board.
class CountCheckingPlayer : public RandomPlayer {
 public:
  using RandomPlayer::RandomPlayer;
  MoveList Choose(const Decision& d) override {
    int sum = 0;
    for (int k = 0; k < 4; ++k) {
      const char end = d.view[POS_ENDS + k];
      if (d.view[POS_END_COUNTED + k] != 'Y') continue;
      sum += end >= 'a' ? 2 * (end - 'a') : end - '0';
    }
    if (sum != d.boardCount && mismatch.empty()) mismatch = d.view + " board " + std::to_string(d.boardCount);
    ++views;
    return RandomPlayer::Choose(d);
  }
  std::string mismatch;
  int views = 0;
};

TEST(ViewInvariantTest, CountedEndsAddUpToTheBoardCount) {
  CountCheckingPlayer a(1), b(2);
  for (uint64_t seed = 1; seed <= 200; ++seed) {
    Rng deals(seed);
    PlayGame({&a, &b}, static_cast<int>(seed % 2), deals);
  }
  EXPECT_GT(a.views + b.views, 10000);
  EXPECT_EQ(a.mismatch, "");
  EXPECT_EQ(b.mismatch, "");
}

TEST(MoveListTest, LeadIsTheSlotAndAPlayIsEndThenSlot) {
  EXPECT_EQ(ToMoveList({3, kLead}), (MoveList{6}));
  EXPECT_EQ(ToMoveList({0, kLeft}), (MoveList{44, 0}));
  EXPECT_EQ(ToMoveList({17, kBottom}), (MoveList{47, 34}));
}

}  // namespace
}  // namespace game
