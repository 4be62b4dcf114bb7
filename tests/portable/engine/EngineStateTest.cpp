#include <gtest/gtest.h>

#include "engine/EngineState.h"
#include "tests/support/EngineFixture.h"

namespace {

class EngineStateReset : public EngineFixture {};

TEST_F(EngineStateReset, ResetGivesTheProgramStartValues) {
  g_EngineState.TilesLeft[0] = "66";
  g_EngineState.MissingPips = "3";
  g_EngineState.FirstLead = false;
  g_EngineState.LastOpponentCount = 4;
  g_EngineState.LastMoveSlot = 6;
  ResetEngineState();

  for (const std::string& t : g_EngineState.TilesLeft) EXPECT_EQ(t, "");
  for (const std::string& t : g_EngineState.UnseenTiles) EXPECT_EQ(t, "");
  EXPECT_EQ(g_EngineState.MissingPips, "");
  EXPECT_EQ(g_EngineState.PassedPips, "");
  EXPECT_EQ(g_EngineState.ScoringHints, "");
  EXPECT_TRUE(g_EngineState.FirstLead);
  EXPECT_TRUE(g_EngineState.CountFives);
  EXPECT_EQ(g_EngineState.LastMoveTarget, -1);
  EXPECT_EQ(g_EngineState.LastMoveSlot, -1);
  EXPECT_EQ(g_EngineState.LastOpponentCount, 18);
  EXPECT_EQ(g_EngineState.LastTilesLeftCount, 29);
}

}  // namespace
