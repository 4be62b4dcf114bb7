#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"
#include "tests/support/ScreenBuilder.h"

namespace {

class LeadChoice : public EngineFixture {};

TEST_F(LeadChoice, HighestScoringLeadWinsAndEveryScoringLeadIsHinted) {
  SetUnseen({});
  EXPECT_EQ(Engine::BestLeadTileChecked(ScreenBuilder().Hand({"32", "64"})), 2);
  EXPECT_EQ(g_EngineState.ScoringHints, "320641");
  g_EngineState.ScoringHints.clear();
  EXPECT_EQ(Engine::BestLeadTileChecked(ScreenBuilder().Hand({"61", "43", "20"})), -1);
  EXPECT_EQ(g_EngineState.ScoringHints, "");
}

struct TieCase {
  const char* name;
  std::initializer_list<std::string_view> unseen;
  int slot;
};

TEST_F(LeadChoice, TiedLeadsAreSettledByTheReplies) {
  // 5-5 (slot 0) and 6-4 (slot 2) both lead for 10; 3-2 leads for 5.
  const TieCase cases[] = {
      // After 5-5 (ends f, f: 20) 5-0 makes 10; after 6-4 (10) it does not fit.
      {"fewer scoring replies", {"50"}, 2},
      // One scoring reply each: 5-0 makes 10 after 5-5, 6-1 makes 5 after 6-4.
      {"equal counts: the lower average", {"50", "61"}, 2},
      // No scoring reply either way: PreferMove takes the double.
      {"equal averages: PreferMove", {}, 0},
      {"equal averages, unseen replies that score nothing", {"33", "21"}, 0},
  };
  for (const TieCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUnseen(c.unseen);
    g_EngineState.ScoringHints.clear();
    EXPECT_EQ(Engine::BestLeadTileChecked(ScreenBuilder().Hand({"55", "64", "32"})), c.slot);
    EXPECT_EQ(g_EngineState.ScoringHints, "551641320");
  }
}

TEST_F(LeadChoice, TieChainCountsFivesAndPutsTheFlagBack) {
  // 5-0 and 4-1 both lead for 5. After 5-0 the only reply, 0-0, makes
  // exactly 5: counted in the tie chain even while the caller has fives off,
  // so 4-1 wins (without it PreferMove would keep 5-0).
  SetUnseen({"00"});
  g_EngineState.CountFives = false;
  EXPECT_EQ(Engine::BestLeadTileChecked(ScreenBuilder().Hand({"50", "41"})), 2);
  EXPECT_FALSE(g_EngineState.CountFives);
}

struct RecordCase {
  const char* name;
  ScreenString state;
  int target, slot;
  const char* passed;
};

TEST_F(LeadChoice, RecordChosenMoveNotesThePipsLeftShowing) {
  const RecordCase cases[] = {
      {"second half fits: the other half, then the other ends",
       ScreenBuilder().Hand({"63"}).Ends("3.5."), 44, 0, "65"},
      {"first half fits", ScreenBuilder().Hand({"36"}).Ends("3.5."), 44, 0, "65"},
      {"a single on the spinner: the arms it opens are not noted",
       ScreenBuilder().Hand({"34"}).Ends("d.2."), 44, 0, "42"},
      {"a double across reads as its pip", ScreenBuilder().Hand({"23"}).Ends("3.c5"), 44, 0,
       "25"},
      {"lead of a double: one pip", ScreenBuilder().Hand({"55"}), 0, 0, "5"},
      {"lead of a single: both halves", ScreenBuilder().Hand({"..", "64"}), 2, 2, "64"},
      {"against a lone side tile", ScreenBuilder().Hand({"41"}).At(POS_SIDE_TILE_UPPER, "43"),
       38, 0, "41"},
      {"both side places match, whatever the target",
       ScreenBuilder().Hand({"41"}).At(POS_SIDE_TILE_UPPER, "43").At(POS_SIDE_TILE_LOWER, "12"),
       38, 0, "41"},
      {"side tile matched by the second half",
       ScreenBuilder().Hand({"14"}).At(POS_SIDE_TILE_LOWER, "43"), 40, 0, "41"},
  };
  for (const RecordCase& c : cases) {
    SCOPED_TRACE(c.name);
    g_EngineState.PassedPips = "0";
    Engine::RecordChosenMove(c.target, c.slot, c.state);
    EXPECT_EQ(g_EngineState.PassedPips, c.passed);
    EXPECT_EQ(g_EngineState.LastMoveTarget, -1);  // auto-play is off
  }
  g_PlayFlags.AutoPlay = true;
  Engine::RecordChosenMove(44, 0, cases[0].state);
  EXPECT_EQ(g_EngineState.LastMoveTarget, 44);
  EXPECT_EQ(g_EngineState.LastMoveSlot, 0);
}

}  // namespace
