// kelvadi-playcheck [--games N] [--seed S] [--speed N] [--marks KIND]
//
// Plays whole games against the simulated game the way the play loop does:
// read, feed the engine's memory, decide, play with synthesised input,
// repeat, answering "Play Again?" until N games are over. Every reading of
// the found game taken while it stood still is compared with the
// simulator's truth. Prints
// the games, hands, plays made and rejected, the readings that differed, the
// engine's wins, the drags and how many were released on a drop mark (which
// the game shows only while a tile is held) or at the drop target after
// every look, and the mean time of a play from the turn marker appearing
// to the tile landing, split into the fixed waits of move playing and the
// rest. Exit code 0 when no play was rejected and no reading differed.
// First: it brings winsock2.h before windows.h.
#include "tools/readcheck/GameReading.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/PlayFlags.h"
#include "framework/Settings.h"
#include "screen/MoveSequence.h"
#include "tools/readcheck/SimLog.h"
#include "tools/game/EnginePlayer.h"

namespace {

std::map<std::string, std::string> GameFigures(GameSim& sim) {
  std::map<std::string, std::string> figures;
  for (const std::string& line : sim.Send("game").lines) {
    const size_t space = line.find(' ');
    figures[line.substr(0, space)] = space == std::string::npos ? "" : line.substr(space + 1);
  }
  return figures;
}

bool SameTruth(const GameSim::Truth& a, const GameSim::Truth& b) {
  return a.screen == b.screen && a.opponentCount == b.opponentCount &&
         a.boardCount == b.boardCount && a.handTiles == b.handTiles &&
         a.scoreNumber == b.scoreNumber && a.win == b.win;
}

// The fixed waits of one played list whose drag clicked the other button
// that many times between its looks: the pause between two codes, the wait
// before a drag, the drag's moves, the waits and clicks of its looks (three
// of the small marks, then three of the large outlines; the small marks are
// found in the first three) and the move onto a found mark.
unsigned FixedWaits(const MoveList& moves, long clicks, const std::string& marks) {
  const bool outlines = clicks > 3 || (clicks == 3 && marks != "small");
  const bool onMark = clicks < 6 && (marks == "small" || marks == "large");
  unsigned looks = 0;
  if (outlines)
    looks = 3 * (200 + 200) + (clicks == 3 ? 300 : 550 * static_cast<unsigned>(clicks - 3));
  else
    looks = clicks == 0 ? 200 : 400 * static_cast<unsigned>(clicks);
  return (moves.size() == 2 ? PauseBetweenCodes() : 0) + 500 + (50 + 50 + 100) + looks +
         (onMark ? 50 : 0);
}

bool Near(long x, long y, POINT p) { return std::labs(x - p.x) <= 1 && std::labs(y - p.y) <= 1; }

}  // namespace

int main(int argc, char** argv) {
  int games = 5, speed = 5;
  unsigned long seed = 1;
  std::string marks = "small";
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--games") && i + 1 < argc)
      games = std::atoi(argv[++i]);
    else if (!std::strcmp(argv[i], "--seed") && i + 1 < argc)
      seed = std::strtoul(argv[++i], nullptr, 10);
    else if (!std::strcmp(argv[i], "--speed") && i + 1 < argc)
      speed = std::atoi(argv[++i]);
    else if (!std::strcmp(argv[i], "--marks") && i + 1 < argc)
      marks = argv[++i];
    else {
      std::fprintf(stderr,
                   "usage: kelvadi-playcheck [--games N] [--seed S] [--speed 1-10]"
                   " [--marks small|large|warning|none]\n");
      return 2;
    }
  }
  if (games < 1 || speed < 1 || speed > 10) return 2;
  Settings.PlaySpeed = speed;

  GameSim sim;
  if (!sim.Ready() || !sim.Window()) {
    std::fprintf(stderr, "kelvadi-playcheck: the simulated game does not start\n");
    return 3;
  }
  sim.Ok("raise");
  if (!sim.Ok("game new " + std::to_string(seed) + " marks=" + marks)) return 3;
  GameScreen game;
  game::EnginePlayer memory;  // the statistics step of the main dialog
  Engine engine;

  long readings = 0, notFound = 0, compared = 0, differing = 0;
  // Each played list that drags a tile, in order.
  std::vector<MoveList> played;
  const DWORD start = GetTickCount();
  while (std::atoi(GameFigures(sim)["games"].c_str()) < games &&
         GetTickCount() - start < 3600000u) {
    const GameSim::Truth before = sim.GetTruth();
    const GameReading reading = ReadGame(game);
    const GameSim::Truth after = sim.GetTruth();
    ++readings;
    if (reading.screen.size() != SCREENSTRING_LENGTH) {
      ++notFound;  // the location still walking its search regions
      WaitPumping(50);
      continue;
    }
    if (SameTruth(before, after)) {
      ++compared;
      const std::string differences = Differences(reading, after);
      if (!differences.empty()) {
        ++differing;
        std::printf("reading %ld differs:\n%s\n", readings, differences.c_str());
      }
    }
    memory.Observe(reading.screen);
    g_PlayFlags.AutoPlay = true;
    const MoveList moves =
        engine.GetBestMove(reading.screen, reading.opponentCount, reading.boardCount);
    if (moves.empty()) {
      WaitPumping(50);
      continue;
    }
    if (moves.back() >= POS_HAND && moves.back() < POS_SIDE_TILE_BOTTOM) played.push_back(moves);
    game.PlayMoves(moves);
  }

  // The times of the plays, from the log: a play's turn begins at the game's
  // last event before it (the opponent's move or pass, a draw, a new hand).
  const std::vector<SimEvent> log = ParseSimLog(sim.Log());
  long timedPlays = 0;
  double total = 0, fixed = 0;
  long turnStart = -1;
  long ignoredDuringPlay = 0;
  size_t next = 0;  // the played list the next accepted play belongs to
  for (const SimEvent& e : log) {
    if (e.kind == "opponent" || e.kind == "pass" || e.kind == "draw" || e.kind == "hand") {
      turnStart = e.time;
    } else if (e.kind == "ignored") {
      ++ignoredDuringPlay;
    } else if (e.kind == "play" && e.Has("accepted")) {
      if (turnStart >= 0 && next < played.size()) {
        total += static_cast<double>(e.time - turnStart);
        fixed += FixedWaits(played[next], ignoredDuringPlay, marks);
        ++timedPlays;
      }
      ++next;
      turnStart = -1;
      ignoredDuringPlay = 0;
    }
  }

  // Drags released at a drop target after all six looks clicked the other
  // button (logged as ignored while the drag's button was held).
  long atTargetAfterLooks = 0;
  for (const SimEvent& drag : EventsOf(log, "drag")) {
    long clicks = 0;
    for (const SimEvent& ignored : EventsOf(log, "ignored"))
      clicks += ignored.time >= drag.Number(5) && ignored.time <= drag.time;
    bool atTarget = false;
    for (int target = 0; target < 5; ++target)
      atTarget = atTarget || Near(drag.Number(2), drag.Number(3), game.DropTarget(target));
    atTargetAfterLooks += clicks == 6 && atTarget;
  }

  const std::map<std::string, std::string> figures = GameFigures(sim);
  const auto figure = [&](const char* key) {
    const auto it = figures.find(key);
    return it == figures.end() ? std::string("?") : it->second;
  };
  std::printf("games %s, hands %s, plays made %s, plays rejected %s, drops outside %s\n",
              figure("games").c_str(), figure("hands").c_str(), figure("plays").c_str(),
              figure("rejected").c_str(), figure("outside").c_str());
  std::printf("readings %ld (game not found %ld), compared while the game stood still %ld,"
              " differing %ld\n",
              readings, notFound, compared, differing);
  std::printf("engine wins %s, losses %s, tokens %s\n", figure("wins").c_str(),
              figure("losses").c_str(), figure("tokens").c_str());
  std::printf("drops %s, on a mark seen during the drag %s (marks %s)\n", figure("drops").c_str(),
              figure("onmark").c_str(), marks.c_str());
  std::printf("drops at the drop target after six other-button clicks %ld\n", atTargetAfterLooks);
  if (timedPlays)
    std::printf("play from the turn marker to the tile landing: mean %.0f ms over %ld plays ="
                " fixed waits %.0f ms + the rest %.0f ms (play speed %d)\n",
                total / static_cast<double>(timedPlays), timedPlays,
                fixed / static_cast<double>(timedPlays),
                (total - fixed) / static_cast<double>(timedPlays), speed);
  const bool clean = figure("rejected") == "0" && differing == 0;
  return clean ? 0 : 1;
}
