#include <gtest/gtest.h>

#include <climits>
#include <initializer_list>
#include <random>

#include "tests/support/EngineFixture.h"
#include "tests/support/ScreenBuilder.h"

namespace {

// Each test starts like the main dialog after set-up: tiles-left full.
class MoveChoice : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    ResetTilesLeft();
  }
  // My turn with this exact hand, struck out of the tiles left as the main
  // dialog does for every tile it sees.
  static ScreenBuilder MyHand(std::initializer_list<std::string_view> hand) {
    for (std::string_view t : hand)
      if (t.size() == 2) RemoveFromTilesLeft(t[0], t[1]);
    return ScreenBuilder().BothHands(hand).MyTurn();
  }
  Engine engine;
};

ScreenString WithFlags(std::initializer_list<int> flags) {
  ScreenBuilder b;
  for (int f : flags) b.Flag(f);
  return b;
}

struct ActionCase {
  const char* name;
  ScreenString state;
  MoveList expected;
  bool firstLeadAfter;  // FirstLead is false before the call
};

TEST_F(MoveChoice, ButtonsAndDialogsAreAnsweredBeforeTheTurn) {
  const ActionCase cases[] = {
      {"blank string", BlankScreenString, {}, false},
      {"a string too short to decide on", ScreenString(60, 'X'), {}, false},
      {"not my turn", ScreenBuilder().BothHands({"55"}), {}, false},
      {"button 49 without the turn", WithFlags({49}), {49}, false},
      {"50 with the game over panel: first lead again", WithFlags({50, 51}), {50}, true},
      {"50 alone", WithFlags({50}), {50}, false},
      {"game over panel", WithFlags({51}), {51}, true},
      {"joining is answered before waiting", WithFlags({53, 54}), {54}, false},
      {"dialogs before the turn", WithFlags({48, 62, 64}), {62}, false},
      {"extend turn time", WithFlags({64}), {64}, false},
      {"ends not shown", ScreenBuilder().MyTurn().At(POS_ENDS_VIEW, "U"), {43}, false},
  };
  for (const ActionCase& c : cases) {
    SCOPED_TRACE(c.name);
    g_EngineState.FirstLead = false;
    EXPECT_EQ(engine.GetBestMove(c.state, 7, 0), c.expected);
    EXPECT_EQ(g_EngineState.FirstLead, c.firstLeadAfter);
    // None of these decisions runs the tracking step.
    EXPECT_EQ(g_EngineState.LastTilesLeftCount, 29);
    EXPECT_EQ(g_EngineState.LastOpponentCount, 18);
    EXPECT_EQ(g_EngineState.UnseenTiles[0], "");
  }
}

TEST_F(MoveChoice, FirstLeadTakesTheHighestDoubleThenTheHeaviestTile) {
  EXPECT_EQ(engine.GetBestMove(MyHand({"55", "31", "66"}), 7, 0), MoveList{4});
  EXPECT_TRUE(g_EngineState.FirstLead);  // a first lead does not clear it
  EXPECT_EQ(g_EngineState.PassedPips, "6");
  EXPECT_EQ(g_EngineState.LastTilesLeftCount, 25);
  EXPECT_EQ(engine.GetBestMove(MyHand({"31", "62", "54"}), 7, 0), MoveList{4});
  // The open ends are not looked at by this rule.
  EXPECT_EQ(engine.GetBestMove(MyHand({"12", "44"}).Ends("6.6.", "Y.Y."), 7, 0), MoveList{2});
}

TEST_F(MoveChoice, FirstLeadEndsWhenTheGameHasBegun) {
  const struct {
    const char* name;
    ScreenString state;
    int opp, board;
  } cases[] = {
      {"opponent holds 6", MyHand({"31", "55", "66"}), 6, 0},
      {"board count shown", MyHand({"31", "55", "66"}), 7, 5},
      {"a tile at 36", MyHand({"31", "55", "66"}).At(POS_SIDE_TILE_BOTTOM, "43"), 7, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    g_EngineState.FirstLead = true;
    // The opening table leads 5-5 instead.
    EXPECT_EQ(engine.GetBestMove(c.state, c.opp, c.board), MoveList{2});
    EXPECT_FALSE(g_EngineState.FirstLead);
  }
}

TEST_F(MoveChoice, LeadMarkLeadsTheFirstExactTileWithoutRecording) {
  g_EngineState.FirstLead = false;
  g_EngineState.PassedPips = "4";
  g_PlayFlags.AutoPlay = true;
  const ScreenString marked = MyHand({"31", "55"}).At(POS_LEAD_MARK, "B");
  EXPECT_EQ(engine.GetBestMove(marked, 6, 0), MoveList{0});
  EXPECT_EQ(g_EngineState.PassedPips, "4");
  EXPECT_EQ(g_EngineState.LastMoveTarget, -1);

  // With the place 66-67 empty the mark asks for nothing: the opening table decides.
  const ScreenString emptyFirst = MyHand({"..", "55"}).At(POS_LEAD_MARK, "B");
  EXPECT_EQ(engine.GetBestMove(emptyFirst, 6, 0), MoveList{2});
  EXPECT_EQ(g_EngineState.PassedPips, "5");
  EXPECT_EQ(g_EngineState.LastMoveTarget, 2);
}

TEST_F(MoveChoice, EmptyBoardOpeningThenDoubleLeadThenTheSearches) {
  g_EngineState.FirstLead = false;
  EXPECT_EQ(engine.GetBestMove(MyHand({"64", "55"}), 6, 0), MoveList{2});
  EXPECT_EQ(g_EngineState.PassedPips, "5");
  // No table tile: the only double other than 0-0 and 5-5.
  EXPECT_EQ(engine.GetBestMove(MyHand({"61", "43", "22"}), 6, 0), MoveList{4});
  // Neither: every lead leaves a scoring reply, and with fives not counted
  // 0-0 leaves none (5-0 would make exactly 5).
  ResetTilesLeft();
  EXPECT_EQ(engine.GetBestMove(MyHand({"61", "43", "00"}), 6, 0), MoveList{4});
  EXPECT_TRUE(g_EngineState.CountFives);
  EXPECT_EQ(g_EngineState.PassedPips, "0");
}

TEST_F(MoveChoice, TwoTilesAgainstTwoOrMoreKeepsMobility) {
  // Ends 3 and 4 (board 7), hand 4-3 and 4-2. 4-3 on the left leaves 4 and
  // 4, where 4-2 fits twice; 4-2 on the right would score 5.
  const ScreenString s = MyHand({"43", "42"}).Ends("3.4.", "Y.Y.");
  EXPECT_EQ(engine.GetBestMove(s, 2, 7), (MoveList{44, 0}));
  EXPECT_EQ(engine.GetBestMove(s, 1, 7), (MoveList{46, 2}));
}

struct RuleCase {
  const char* name;
  int opp, board;
  MoveList expected;
};

TEST_F(MoveChoice, BlockingAgainstScoringByCounts) {
  // Ends 5 and 5; 6-5 on the left leaves 6 and 5, which no unseen tile (4-0,
  // 3-0, 2-0) fits; 5-0 scores 5 when the board shows 10.
  const RuleCase cases[] = {
      {"more tiles than the opponent, who holds 4 or fewer", 2, 10, {44, 2}},
      {"tiles left equal the opponent's 3", 3, 10, {44, 2}},
      {"opponent holds 4 of 3 tiles left: the scoring play", 4, 10, {44, 0}},
      {"nothing scores: the block after all", 4, 11, {44, 2}},
  };
  for (const RuleCase& c : cases) {
    SCOPED_TRACE(c.name);
    ResetEngineState();
    g_EngineState.FirstLead = false;
    SetTilesLeft({"40", "30", "20"});
    const ScreenString s = MyHand({"50", "65", "11"}).Ends("5.5.", "Y.Y.");
    EXPECT_EQ(engine.GetBestMove(s, c.opp, c.board), c.expected);
  }
}

TEST_F(MoveChoice, RepeatedMoveGoesToAnotherEndOnlyWhileAutoPlaying) {
  g_EngineState.FirstLead = false;
  const ScreenString s = MyHand({"55", "12", "34"}).Ends("5.5.", "Y.Y.");
  g_EngineState.LastMoveTarget = 44;
  g_EngineState.LastMoveSlot = 0;
  EXPECT_EQ(engine.GetBestMove(s, 6, 10), (MoveList{44, 0}));
  g_PlayFlags.AutoPlay = true;
  EXPECT_EQ(engine.GetBestMove(s, 6, 10), (MoveList{46, 0}));
  EXPECT_EQ(g_EngineState.LastMoveTarget, 46);
}

struct CheckedCase {
  const char* name;
  std::initializer_list<std::string_view> unseen;
  MovePair expected;
};

TEST_F(MoveChoice, BestScoringMoveCheckedSettlesTiesByReplies) {
  // Board 5, ends 5 and 0: 5-5 on the left and 0-5 on the right both make 10,
  // leaving ends f, 0 and 5, 5.
  const CheckedCase cases[] = {
      {"fewer scoring replies: 0-0 scores only after 5-5", {"00"}, {46, 2}},
      {"equal counts: lower average (5-0 makes 15 after 5-5, 5 after 0-5)", {"50"}, {46, 2}},
      {"equal averages: PreferMove keeps the double", {"51"}, {44, 0}},
  };
  engine.BoardCount = 5;
  const ScreenString s = ScreenBuilder().Hand({"55", "05"}).Ends("5.0.", "Y.Y.");
  for (const CheckedCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUnseen(c.unseen);
    g_EngineState.CountFives = false;
    EXPECT_EQ(engine.BestScoringMoveChecked(s), c.expected);
    EXPECT_FALSE(g_EngineState.CountFives);
  }
}

TEST_F(MoveChoice, LoneLedDoubleScoresNothingGreedilyButThePlayCountsItsPoints) {
  // The opponent led 5-5 (so it stays unseen); the board shows 10. 5-0 on
  // either long end is worth 10 - 10 + 0 = 0 against the shown count, so no
  // hint and no scoring choice; the searchers price the ends after the play
  // (10 either way) and 5-5 scores 15 on an arm after the spinner play, only
  // 10 after the play on the right.
  g_EngineState.FirstLead = false;
  const ScreenString s =
      MyHand({"62", "50", "43", "31", "21", "11", "00"}).Ends("f.f.", "Y.Y.");
  EXPECT_EQ(engine.GetBestMove(s, 6, 10), (MoveList{46, 2}));
  EXPECT_EQ(g_EngineState.ScoringHints, "");
  const ScreenString exact = Engine::CopyHandSlots(s);
  EXPECT_EQ(engine.ScoreAfterPlay(2, POS_END_LEFT, exact), 0);
  EXPECT_EQ(Engine::PointsForPlay(POS_END_LEFT, 2, exact), 10);
  EXPECT_EQ(Engine::PointsForPlay(POS_END_RIGHT, 2, exact), 10);
}

// A game seen through several decisions: the pips that my play left showing
// become missing when the opponent passes, a grown opponent count starts the
// memory afresh, and a new hand resets it.
TEST_F(MoveChoice, TrackingAcrossDecisions) {
  g_EngineState.FirstLead = false;
  g_PlayFlags.AutoPlay = true;

  // 1. Ends 5 and 5: only 5-4 fits; it leaves 4 and 5 showing.
  EXPECT_EQ(engine.GetBestMove(MyHand({"54", "11", "22"}).Ends("5.5.", "Y.Y."), 5, 10),
            (MoveList{44, 0}));
  EXPECT_EQ(g_EngineState.PassedPips, "45");
  EXPECT_EQ(g_EngineState.LastTilesLeftCount, 25);
  EXPECT_EQ(g_EngineState.MissingPips, "");

  // 2. The opponent passed (still 5 tiles) and I drew 6-3: fours and fives
  // are taken as missing and leave the unseen set.
  EXPECT_EQ(engine.GetBestMove(MyHand({"11", "22", "63"}).Ends("4.5.", "Y.Y."), 5, 9),
            MoveList{});
  EXPECT_EQ(g_EngineState.MissingPips, "45");
  EXPECT_EQ(g_EngineState.UnseenTiles[0], "66");
  EXPECT_EQ(g_EngineState.UnseenTiles[1], "..");   // 6-5
  EXPECT_EQ(g_EngineState.UnseenTiles[17], "..");  // 4-0
  EXPECT_EQ(CountLive(g_EngineState.UnseenTiles), 12);  // 24 left, 12 hold a 4 or a 5

  // 3. The opponent drew (7 tiles): the memory starts afresh, then the pips
  // my last recorded play left showing are merged again.
  RemoveFromTilesLeft('6', '0');
  EXPECT_EQ(engine.GetBestMove(MyHand({"11", "22", "63"}).Ends("4.5.", "Y.Y."), 7, 9),
            MoveList{});
  EXPECT_EQ(g_EngineState.LastOpponentCount, 7);
  EXPECT_EQ(g_EngineState.MissingPips, "45");
  g_PlayFlags.AutoPlay = false;
  RemoveFromTilesLeft('6', '1');
  EXPECT_EQ(engine.GetBestMove(MyHand({"11", "22", "63"}).Ends("4.5.", "Y.Y."), 8, 9),
            MoveList{});
  EXPECT_EQ(g_EngineState.MissingPips, "");

  // 4. A new hand: the main dialog's reset.
  ResetTilesLeft();
  Engine::ResetGameMemory();
  ClearScoringHints();
  EXPECT_EQ(Engine::CountTilesLeft(), 28);
  EXPECT_EQ(g_EngineState.LastOpponentCount, 18);
  EXPECT_EQ(g_EngineState.ScoringHints, "");
}

TEST_F(MoveChoice, DecidingBeforeAnyResetDoesNotFail) {
  ResetEngineState();  // TilesLeft still empty strings, as at program start
  g_EngineState.FirstLead = false;
  const ScreenString s = ScreenBuilder().BothHands({"55", "3."}).MyTurn().Ends("5.5.", "Y.Y.");
  EXPECT_EQ(engine.GetBestMove(s, 7, 10), (MoveList{44, 0}));
  EXPECT_EQ(g_EngineState.LastTilesLeftCount, 0);
  EXPECT_EQ(g_EngineState.MissingPips, "0123456");
}

// Random readings, plausible and not, through many decisions in a row: every
// answer is a MoveList of the forms the play side knows, and nothing fails.
TEST_F(MoveChoice, RandomReadingsGiveWellFormedMoves) {
  std::mt19937 rng(1212);
  const std::string alphabet = "0123456abcdefg.XUDYWB";
  auto pick = [&](std::string_view from) { return from[rng() % from.size()]; };
  const int counts[] = {0, 1, 2, 3, 5, 7, 10, 15, -1, INT_MIN, INT_MAX};
  for (int i = 0; i < 3000; ++i) {
    ScreenString s(SCREENSTRING_LENGTH, '.');
    const bool plausible = i % 3 != 0;
    for (char& c : s) c = plausible ? '.' : pick(alphabet);
    if (plausible) {
      for (int p = 0; p < 2 * HAND_SLOT_COUNT; ++p) {
        s[p] = rng() % 3 ? pick("0123456") : '.';
        s[POS_EXACT_HAND + p] = s[p];
      }
      for (int p = POS_SIDE_TILE_BOTTOM; p < POS_COUNT_ROW; ++p) s[p] = rng() % 4 ? '.' : pick("0123456");
      for (int k = 0; k < 4; ++k) {
        s[POS_ENDS + k] = pick("0123456abcdefg....");
        s[POS_END_COUNTED + k] = pick("YW.");
      }
      s[POS_ENDS_VIEW] = 'D';
      s[POS_MY_TURN] = 'X';
      s[POS_LEAD_MARK] = rng() % 4 ? '.' : 'B';
    }
    if (i % 50 == 0) ResetTilesLeft();
    g_PlayFlags.AutoPlay = rng() % 2;
    const MoveList m = engine.GetBestMove(s, counts[rng() % 11], counts[rng() % 11]);
    SCOPED_TRACE(s);
    ASSERT_LE(m.size(), 2u);
    for (int32_t code : m) {
      ASSERT_GE(code, 0);
      ASSERT_LT(code, SCREENSTRING_LENGTH);
    }
    if (m.size() == 2) {
      const bool sideTile = m[0] == POS_SIDE_TILE_UPPER || m[0] == POS_SIDE_TILE_LOWER;
      EXPECT_TRUE(sideTile || (m[0] >= POS_END_LEFT && m[0] <= POS_END_BOTTOM)) << m[0];
      EXPECT_EQ(m[1] % 2, 0);
      EXPECT_LE(m[1], 34);
      // A tile lies there (one half may be unreadable).
      EXPECT_NE(s.substr(POS_EXACT_HAND + m[1], 2), "..");
      if (!sideTile) {
        EXPECT_NE(s[m[0]], '.') << "a play onto an empty end";
      }
    }
  }
}

}  // namespace
