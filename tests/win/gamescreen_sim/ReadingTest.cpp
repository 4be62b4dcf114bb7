// What GameScreen reads of the simulated game equals the simulator's truth,
// character for character and number for number.
#include "tests/win/gamescreen_sim/SimulatedGame.h"

namespace {

class Reading : public SimulatedGame {
 protected:
  // Shows the scene and reads it once it is shown and located; the
  // reading's differences from the truth.
  std::string ReadScene(const std::string& scene) {
    if (!Send("position text " + scene)) return "refused";
    return ReadShownPosition(Sim(), game_, Truth());
  }
  GameScreen game_;
};

const std::string kHand7 = SceneHand({"65", "43", "21", "00", "62", "51", "33"});

TEST_F(Reading, EveryKindOfPositionReadsAsTheTruth) {
  const struct {
    const char* name;
    std::string scene;
  } rows[] = {
      {"empty board, my lead", "hand=" + kHand7 + " centre=210 turn=1 counts=7,0"},
      {"empty board, waiting", "hand=" + kHand7 + " centre=216 turn=0 counts=7,0"},
      {"empty board, third centre", "hand=" + kHand7 + " centre=217 turn=1 counts=7,0"},
      {"lone tile", "hand=" + kHand7 + " ends=5.0. colors=Y.Y. turn=1 counts=6,5"},
      {"lone double", "hand=" + kHand7 + " ends=f.f. colors=Y.W. turn=1 counts=6,12"},
      {"spinner, arms closed", "hand=" + kHand7 + " ends=4.2. colors=W.Y. turn=1 counts=5,2"},
      {"spinner, arms open", "hand=" + kHand7 + " ends=3615 colors=YWYW turn=1 counts=4,9"},
      {"doubles across at every end", "hand=" + kHand7 + " ends=abge colors=YWWY turn=1 counts=3,14"},
      {"doubles across, turn not shown", "hand=" + kHand7 + " ends=gcda turn=0 counts=3,14"},
      {"ends hidden", "hand=" + kHand7 + " cross=U ends=3615 turn=1 counts=4,9"},
      {"hand of one", "hand=" + SceneHand({"66"}) + " ends=6.6. colors=YYW. turn=1 counts=9,12"},
      {"hand of 18 with gaps",
       "hand=" + SceneHand({"65", "..", "43", "21", "00", "..", "62", "51", "33", "11", "..", "44",
                            "10", "20", "30", "40", "..", "64"}) +
           " ends=2.1. colors=Y.W. turn=1 counts=1,3"},
      {"hand of 18 full",
       "hand=" + SceneHand({"65", "54", "43", "21", "00", "10", "62", "51", "33", "11", "22", "44",
                            "31", "20", "30", "40", "63", "64"}) +
           " ends=5.5. colors=Y.Y. turn=0 counts=2,10"},
      {"side tiles, lead mark at 40", "hand=" + kHand7 + " side=..1234 lead=40 turn=1 counts=7,0"},
      {"side tiles, lead mark at 38", "hand=" + kHand7 + " side=56..34 lead=38 turn=1 counts=7,0"},
      {"lead mark while the turn is not shown", "hand=" + kHand7 + " side=..1234 lead=40 turn=0"},
      {"every flag, turn not shown",
       "hand=" + kHand7 + " ends=3.4. buttons=49,50,56,61 turn=0 "
                          "dialogs=waiting,joining,missing,warning,extend,playagain counts=7,7"},
      {"every flag, turn shown",
       "hand=" + kHand7 + " ends=3.4. colors=Y.Y. buttons=49,50,56,61 turn=1 "
                          "dialogs=waiting,joining,missing,warning,extend,playagain counts=7,7"},
      {"count row up", "hand=" + kHand7 + " row=U ends=2.3. colors=Y.Y. turn=1 counts=12,5"},
      {"game over, lost, one digit", "gameover=1 tokens=7 turn=0"},
      {"game over, won, two digits", "gameover=1 tokens=42 win=1 turn=0"},
      {"game over, won, three digits", "gameover=1 tokens=105 win=1 turn=0"},
      {"game over with the banner", "gameover=1 tokens=60 win=1 banner=1 turn=0"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(ReadScene(row.scene), "") << row.scene;
  }
}

TEST_F(Reading, CountsFromZeroTo199InBothRows) {
  ASSERT_TRUE(Send("position text hand=" + kHand7 + " ends=2.3. colors=Y.Y. turn=1"));
  Settle();
  ASSERT_GT(Locate(game_), 0);
  std::string misread;
  for (const char row : {'U', 'D'}) {
    for (int count = 0; count < 200; ++count) {
      const int board = 199 - count;
      ASSERT_TRUE(Send(std::string("set row=") + row + " counts=" + std::to_string(count) + "," +
                       std::to_string(board)));
      ASSERT_TRUE(WaitShownAndLocated(Sim(), game_));
      const std::pair<int, int> read = game_.ReadScores(row);
      if (read != std::make_pair(count, board))
        misread += std::string(" ") + row + ":" + std::to_string(count) + "," +
                   std::to_string(board) + "->" + std::to_string(read.first) + "," +
                   std::to_string(read.second);
    }
  }
  EXPECT_EQ(misread, "");
}

TEST_F(Reading, WindowGoneBetweenLocationAndReadingGivesNoCrash) {
  GameSim own("--rect 100 80 1024 768");
  ASSERT_TRUE(own.Ready());
  ASSERT_TRUE(own.Ok("position text hand=" + kHand7 + " ends=3615 colors=YWYW turn=1 counts=4,9"));
  ASSERT_TRUE(own.Ok("raise"));
  ASSERT_TRUE(own.Ok("painted"));
  GameScreen game;
  ASSERT_GT(Locate(game), 0);
  ASSERT_TRUE(own.Ok("quit"));
  for (const DWORD start = GetTickCount(); IsWindow(game.Window()) && GetTickCount() - start < 5000;)
    WaitPumping(20);
  ASSERT_FALSE(IsWindow(game.Window()));

  // Readers of the cycle read the capture taken before the window went.
  EXPECT_EQ(game.ReadHand().size(), 36u);
  EXPECT_EQ(game.ReadBoardEnds().size(), 4u);
  game.ReadScores('D');
  game.CountHandTiles();
  game.ReadScoreNumber();
  game.HasBitmap195();
  g_PlayFlags.AutoPlay = true;
  EXPECT_TRUE(game.PlayMoves({44, 6}));
  // A new reading finds the other window or nothing, never a broken string.
  const std::string screen = game.ReadScreen();
  EXPECT_TRUE(screen == BlankScreenString || screen.size() == SCREENSTRING_LENGTH);
  for (const char c : screen) EXPECT_TRUE(IsScreenStringChar(c)) << screen;
}

}  // namespace
