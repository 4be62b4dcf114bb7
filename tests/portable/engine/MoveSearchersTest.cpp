#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"
#include "tests/support/ScreenBuilder.h"

namespace {

class MoveSearchers : public EngineFixture {};

// Ends 5 and 5, both counted; 5-1 leaves ends 1 and 5 (the reply 1-0 makes
// exactly 5), 5-4 leaves ends 4 and 5 (4-4 makes 13, no score).
ScreenString FiveFive(std::initializer_list<std::string_view> hand) {
  return ScreenBuilder().Hand(hand).Ends("5.5.", "Y.Y.");
}

TEST_F(MoveSearchers, NoTileFitsNothingIsFound) {
  SetUnseen({"10"});
  const ScreenString s = ScreenBuilder().Hand({"12", "34", "3."}).Ends("5.6.", "Y.Y.");
  EXPECT_EQ(Engine::FindSafestMove(s), MovePair{});
  EXPECT_EQ(Engine::FindSafeScoringMove(s), MovePair{});
  EXPECT_EQ(Engine::FindBlockingMove(s), MovePair{});
  EXPECT_EQ(Engine::FindMobileMove(s, true, 2), MovePair{});
  EXPECT_EQ(Engine::FindMobileMove(s, false, 0), MovePair{});
}

TEST_F(MoveSearchers, SafestTakesFewestScoringRepliesThenMorePoints) {
  SetUnseen({"10", "44"});
  EXPECT_EQ(Engine::FindSafestMove(FiveFive({"51", "54"})), (MovePair{44, 2}));
  // The first candidate is always taken, whatever its key; the same tile on
  // the right end ties and the lower end stays.
  EXPECT_EQ(Engine::FindSafestMove(FiveFive({"51"})), (MovePair{44, 0}));
  SetUnseen({});
  // Equal keys: 5-5 scores 15, 5-0 scores 5.
  EXPECT_EQ(Engine::FindSafestMove(FiveFive({"50", "55"})), (MovePair{44, 2}));
}

TEST_F(MoveSearchers, SafeScoringNeedsNoScoringReply) {
  SetUnseen({"10", "44"});
  EXPECT_EQ(Engine::FindSafeScoringMove(FiveFive({"51", "54"})), (MovePair{44, 2}));
  EXPECT_EQ(Engine::FindSafeScoringMove(FiveFive({"51"})), MovePair{});
  // Without fives the reply that makes exactly 5 lets 5-1 through ...
  g_EngineState.CountFives = false;
  EXPECT_EQ(Engine::FindSafeScoringMove(FiveFive({"51"})), (MovePair{44, 0}));
  // ... but the tie chain counts it, so 5-4 wins the tie.
  EXPECT_EQ(Engine::FindSafeScoringMove(FiveFive({"51", "54"})), (MovePair{44, 2}));
  EXPECT_FALSE(g_EngineState.CountFives);
}

TEST_F(MoveSearchers, BlockingLeavesNoUnseenTilePlayable) {
  SetUnseen({"10", "44"});
  EXPECT_EQ(Engine::FindBlockingMove(FiveFive({"51", "54"})), MovePair{});
  SetUnseen({"10"});
  EXPECT_EQ(Engine::FindBlockingMove(FiveFive({"51", "54"})), (MovePair{44, 2}));
  // Tied blocks: more of my tiles stay playable, before PreferMove. After
  // 5-2 on the left (ends 2, 5) 6-5 and 2-3 both fit; after 6-5 only 5-2.
  SetUnseen({"30"});
  EXPECT_EQ(Engine::FindBlockingMove(FiveFive({"65", "52", "23"})), (MovePair{44, 2}));
}

TEST_F(MoveSearchers, MobileKeepsTheOtherTilesPlayable) {
  SetUnseen({});
  // After 5-5 the 5-3 fits both ends; after 5-3 the 5-5 fits one.
  EXPECT_EQ(Engine::FindMobileMove(FiveFive({"55", "53"}), true, 2), (MovePair{44, 0}));
  EXPECT_EQ(Engine::FindMobileMove(FiveFive({"53", "55"}), true, 2), (MovePair{44, 2}));
  EXPECT_EQ(Engine::FindMobileMove(FiveFive({"50", "53"}), true, 2), MovePair{});
  // Counted by tiles every play keeps one tile playable; points decide.
  EXPECT_EQ(Engine::FindMobileMove(FiveFive({"53", "55"}), false, 1), (MovePair{44, 2}));
  // With fits the key is capped at the minimum: 0-3 on the right (ends 5, 3)
  // leaves three fits but ties with 5-5 on the left (ends f, 0: two fits),
  // and 5-5 scores 10.
  const ScreenString capped = ScreenBuilder().Hand({"55", "03", "53"}).Ends("5.0.", "Y.Y.");
  EXPECT_EQ(Engine::FindMobileMove(capped, true, 2), (MovePair{44, 0}));
  EXPECT_EQ(Engine::FindMobileMove(capped, true, 0), (MovePair{46, 2}));
}

TEST_F(MoveSearchers, EmptyBoardCandidatesAreLeads) {
  SetUnseen({});
  EXPECT_EQ(Engine::FindSafestMove(ScreenBuilder().Hand({"64", "33"})), (MovePair{0, 0}));
  EXPECT_EQ(Engine::FindSafestMove(ScreenBuilder().Hand({"33", "64"})), (MovePair{2, 2}));
}

TEST_F(MoveSearchers, LoneSideTileIsTheTarget) {
  SetUnseen({});
  const ScreenBuilder hand = ScreenBuilder().Hand({"52"});
  EXPECT_EQ(Engine::FindSafestMove(ScreenBuilder(hand).At(POS_SIDE_TILE_UPPER, "50")),
            (MovePair{38, 0}));
  EXPECT_EQ(Engine::FindSafestMove(ScreenBuilder(hand).At(POS_SIDE_TILE_LOWER, "50")),
            (MovePair{40, 0}));
  EXPECT_EQ(Engine::FindSafestMove(ScreenBuilder(hand).At(POS_SIDE_TILE_UPPER + 1, "5")),
            MovePair{});
}

}  // namespace
