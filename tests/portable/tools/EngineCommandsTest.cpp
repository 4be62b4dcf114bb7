#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>

#include "engine/EngineState.h"
#include "engine/PlayFlags.h"
#include "tests/support/ScreenBuilder.h"
#include "tools/engine/EngineCommands.h"

namespace {

class EngineCommands : public testing::Test {
 protected:
  void SetUp() override {
    ResetEngineState();
    ResetPlayFlags();
  }
  EngineSession session;
};

const std::string kFullSet = "66,65,64,63,62,61,60,55,54,53,52,51,50,44,43,42,41,40,33,32,31,30,22,21,20,11,10,00";

TEST_F(EngineCommands, DecidePrintsTheMoveAndTheState) {
  EXPECT_EQ(session.HandleLine("reset"), "");
  EXPECT_EQ(session.HandleLine("remove 66"), "");
  EXPECT_EQ(session.HandleLine("firstlead 0"), "");
  const ScreenString s = ScreenBuilder().BothHands({"55", "66"}).MyTurn().Ends("5.5.", "Y.Y.");
  const std::string out = session.HandleLine("decide 6 10 " + s);
  const std::string tiles = "..,65,64,63,62,61,60,55,54,53,52,51,50,44,43,42,41,40,33,32,31,30,22,21,20,11,10,00";
  const std::string unseen = "..,65,64,63,62,61,60,..,54,53,52,51,50,44,43,42,41,40,33,32,31,30,22,21,20,11,10,00";
  EXPECT_EQ(out, "move 44 0\nstate tiles=" + tiles + " unseen=" + unseen +
                     " missing= passed=5 hints=552 firstlead=0 countfives=1 last=-1,-1 lastopp=6"
                     " lasttiles=27\n");
}

TEST_F(EngineCommands, StartsFromTheProgramStartState) {
  const std::string out = session.HandleLine("decide 0 0 " + BlankScreenString);
  EXPECT_EQ(out, "move\nstate tiles=" + std::string(27, ',') + " unseen=" + std::string(27, ',') +
                     " missing= passed= hints= firstlead=1 countfives=1 last=-1,-1 lastopp=18"
                     " lasttiles=29\n");
}

TEST_F(EngineCommands, FlagsAndTrailingCarriageReturn) {
  EXPECT_EQ(session.HandleLine("autoplay 1\r"), "");
  EXPECT_TRUE(g_PlayFlags.AutoPlay);
  EXPECT_EQ(session.HandleLine("autoplay 0"), "");
  EXPECT_FALSE(g_PlayFlags.AutoPlay);
  EXPECT_EQ(session.HandleLine("firstlead 0"), "");
  EXPECT_FALSE(g_EngineState.FirstLead);
  EXPECT_EQ(session.HandleLine("reset\r"), "");
  EXPECT_EQ(g_EngineState.TilesLeft[0], "66");
  const std::string out = session.HandleLine("decide -0 0 " + std::string(ScreenBuilder()) + "\r");
  EXPECT_EQ(out.substr(0, 5), "move\n");
}

TEST_F(EngineCommands, BadLinesAnswerErrorAndChangeNothing) {
  const std::string good = ScreenBuilder().BothHands({"55"}).MyTurn().Ends("5.5.", "Y.Y.");
  std::string badChar = good;
  badChar[70] = 'Z';
  const std::string lines[] = {
      "",
      "\r",
      "reset\r\r",
      "Reset",
      "RESET",
      " reset",
      "reset ",
      "reset now",
      "remove",
      "remove 6",
      "remove 666",
      "remove 6Z",
      "remove 6 6",
      "autoplay",
      "autoplay 2",
      "autoplay 01",
      "autoplay true",
      "firstlead -1",
      "decide",
      "decide 7 0",
      "decide 7 0 " + good + " 1",
      "decide  7 0 " + good,
      "decide 7 0  " + good,
      "decide x 0 " + good,
      "decide +7 0 " + good,
      "decide - 0 " + good,
      "decide 7 2147483648 " + good,
      "decide -2147483649 0 " + good,
      "decide 99999999999999999999999 0 " + good,
      "decide 7 0 " + good.substr(1),
      "decide 7 0 " + good + ".",
      "decide 7 0 " + badChar,
      "decide 7 0 " + std::string(250, 'x'),
      // 250 characters are only ever the blank string: a flag in it is no reading.
      "decide 7 0 " + std::string(49, '.') + "X" + std::string(200, '.'),
      "decide 7 0 " + good + std::string(148, '.'),
      "move 44 0",
      std::string("reset\0", 6),
      "\xff\xfe",
  };
  for (const std::string& line : lines) {
    SCOPED_TRACE(testing::PrintToString(line));
    const std::string out = session.HandleLine(line);
    EXPECT_EQ(out.rfind("error ", 0), 0u) << out;
    EXPECT_EQ(out.find('\n'), out.size() - 1);
    EXPECT_EQ(g_EngineState.TilesLeft[0], "");  // no reset happened
    EXPECT_EQ(g_EngineState.LastTilesLeftCount, 29);
    EXPECT_TRUE(g_EngineState.FirstLead);
    EXPECT_FALSE(g_PlayFlags.AutoPlay);
  }
}

TEST_F(EngineCommands, CountsAtThe32BitLimitsAreAccepted) {
  const std::string s = ScreenBuilder().BothHands({"55"}).MyTurn().Ends("5.5.", "Y.Y.");
  for (const char* counts : {"2147483647 2147483647", "-2147483648 -2147483648", "007 000"}) {
    SCOPED_TRACE(counts);
    EXPECT_EQ(session.HandleLine(std::string("decide ") + counts + " " + s).rfind("move", 0), 0u);
  }
}

// A megabyte of random bytes, cut into lines as the tool reads it: one error
// line per input line, and never a crash.
TEST_F(EngineCommands, RandomBytesOnlyGiveErrors) {
  std::mt19937 rng(20261212);
  std::string input(1 << 20, '\0');
  for (char& c : input) c = static_cast<char>(rng());
  std::istringstream in(input);
  std::string line;
  int lines = 0;
  while (std::getline(in, line)) {
    const std::string out = session.HandleLine(line);
    ASSERT_EQ(out.rfind("error ", 0), 0u) << testing::PrintToString(line);
    ASSERT_EQ(out.find('\n'), out.size() - 1);
    ++lines;
  }
  EXPECT_GT(lines, 3000);
}

}  // namespace
