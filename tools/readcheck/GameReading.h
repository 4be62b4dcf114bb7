#pragma once
// Reading the simulated game with the program's GameScreen and comparing the
// reading with the simulator's truth. Shared by the read check, the read
// benchmark and the Windows tests that run against the simulator.
// The simulator's client brings winsock2.h, which must come before windows.h.
#include "tools/gamesim/GameSimClient.h"

#include <string>
#include <vector>

#include "screen/GameScreen.h"
#include "screen/InputPrimitives.h"

// Everything GameScreen reads of one position.
struct GameReading {
  std::string screen;
  int opponentCount = 0, boardCount = 0;
  int handTiles = 0;
  int scoreNumber = 0;
  bool win = false;
};

// One ReadScreen and, when the game was found, the numbers the main dialog
// asks for after it.
inline GameReading ReadGame(GameScreen& game) {
  GameReading r;
  r.screen = game.ReadScreen();
  if (static_cast<int>(r.screen.size()) != SCREENSTRING_LENGTH) return r;
  const auto [opponent, board] = game.ReadScores(r.screen[POS_COUNT_ROW]);
  r.opponentCount = opponent;
  r.boardCount = board;
  r.handTiles = game.CountHandTiles();
  r.scoreNumber = game.ReadScoreNumber();
  r.win = game.HasBitmap195();
  return r;
}

// What differs from the truth, one text per fact ("" when nothing does). The
// panel's tokens are compared only while the panel shows, as only then does
// anybody read them.
inline std::string Differences(const GameReading& r, const GameSim::Truth& t) {
  std::string out;
  const auto add = [&out](const std::string& what, const std::string& expected,
                          const std::string& read) {
    out += (out.empty() ? "" : "\n") + what + ": expected " + expected + ", read " + read;
  };
  if (r.screen != t.screen) add("screen", t.screen, r.screen);
  if (r.opponentCount != t.opponentCount || r.boardCount != t.boardCount)
    add("scores", std::to_string(t.opponentCount) + " " + std::to_string(t.boardCount),
        std::to_string(r.opponentCount) + " " + std::to_string(r.boardCount));
  if (r.handTiles != t.handTiles)
    add("hand tiles", std::to_string(t.handTiles), std::to_string(r.handTiles));
  const bool panel = t.screen.size() > POS_GAME_OVER && t.screen[POS_GAME_OVER] == 'X';
  if (panel && r.scoreNumber != t.scoreNumber)
    add("tokens", std::to_string(t.scoreNumber), std::to_string(r.scoreNumber));
  if (r.win != t.win) add("win panel", t.win ? "1" : "0", r.win ? "1" : "0");
  return out;
}

// Waits until the simulator says the screen shows what it was last told to
// show, then until the location has found the game (whatever it reads
// there); false when either has not happened within the time.
inline bool WaitShownAndLocated(GameSim& sim, GameScreen& game, DWORD timeoutMs = 3000) {
  if (!sim.Ok("painted")) return false;
  for (const DWORD start = GetTickCount(); !game.FindGame(); WaitPumping(10))
    if (GetTickCount() - start >= timeoutMs) return false;
  return true;
}

// One reading of the position the simulator was last told to show, taken
// once it is shown and located: its differences from the truth ("" when it
// is exact).
inline std::string ReadShownPosition(GameSim& sim, GameScreen& game, const GameSim::Truth& truth) {
  if (!WaitShownAndLocated(sim, game)) return "not shown by the simulator, or the game not found";
  return Differences(ReadGame(game), truth);
}
