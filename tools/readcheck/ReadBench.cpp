// kelvadi-readbench [--seed S] [--cycles N]
//
// Times the program's read cycle on the simulated game under Wine, on a
// 1024 x 768 and a 1920 x 1080 game window: the median found cycle
// (FindGame + ReadScreen, as the play loop runs them), the median search step
// while the game is not found, and where the time goes: the capture, the
// anchor search and each reader, and the bitmap primitives they rest on.
// First: it brings winsock2.h before windows.h.
#include "tools/readcheck/GameReading.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "res/resource.h"
#include "screen/BitmapPrimitives.h"
#include "screen/CxImage.h"
#include "screen/ScreenState.h"

namespace {

double NowMs() {
  static LARGE_INTEGER frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return f;
  }();
  LARGE_INTEGER t;
  QueryPerformanceCounter(&t);
  return static_cast<double>(t.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

double TimeMs(const std::function<void()>& work) {
  const double start = NowMs();
  work();
  return NowMs() - start;
}

// The median of `repeats` runs of the work.
double MedianMs(int repeats, const std::function<void()>& work) {
  std::vector<double> times;
  for (int i = 0; i < repeats; ++i) times.push_back(TimeMs(work));
  return Median(times);
}

struct Named {
  const char* name;
  std::function<void()> work;
};

void BenchWindow(int x, int y, int width, int height, unsigned long seed, int cycles) {
  std::printf("\n== game window %d x %d\n", width, height);
  // Not a browser class, so the zoom reset never ends the not-found runs.
  GameSim sim("--rect " + std::to_string(x) + " " + std::to_string(y) + " " +
              std::to_string(width) + " " + std::to_string(height) + " --class KelvadiBenchWindow");
  const HWND window = sim.Window("KelvadiBenchWindow");
  if (!sim.Ready() || !window) {
    std::printf("the simulated game does not start\n");
    return;
  }
  sim.Ok("raise");
  ResetScreenState();
  GameScreen game;

  std::vector<double> found, findOnly, readOnly, branchA, branchB;
  std::vector<std::vector<double>> readerTimes;
  std::vector<Named> readers = {
      {"ReadHand", [&] { game.ReadHand(); }},
      {"ReadSideTiles", [&] { game.ReadSideTiles(); }},
      {"ReadSide42+43", [&] {
         game.ReadSide42();
         game.ReadSide43();
       }},
      {"ReadBoardEnds", [&] { game.ReadBoardEnds(); }},
      {"ReadFlag48", [&] { game.ReadFlag48(); }},
      {"flags 49 50 51 56 61 63", [&] {
         game.ReadFlag49();
         game.ReadFlag50();
         game.ReadFlag51();
         game.ReadFlag56();
         game.ReadFlag61();
         game.ReadFlag63();
       }},
      {"IsPlayAgain", [&] { game.IsPlayAgain(); }},
      {"window tests 53 54 55 62 64", [&] {
         game.IsWaitingForPlayer();
         game.IsJoiningPlayer();
         game.IsMissingPlayer();
         game.IsWarning();
         game.IsExtendTurnTime();
       }},
      {"ReadBoardEndColors", [&] { game.ReadBoardEndColors(); }},
      {"ReadLeadMark", [&] { game.ReadLeadMark(); }},
      {"ReadHandExact", [&] { game.ReadHandExact(); }},
      {"ReadScores (after)", [&] { game.ReadScores('D'); }},
  };
  readerTimes.resize(readers.size());
  int positions = 0, inexact = 0;
  for (unsigned long p = 0; positions < 10 && p < 40; ++p) {
    if (!sim.Ok("position seed " + std::to_string(seed + p))) continue;
    const GameSim::Truth truth = sim.GetTruth();
    const std::string differences = ReadShownPosition(sim, game, truth);
    if (!differences.empty()) {
      if (!inexact++) std::printf("position seed %lu is not read exactly:\n%s\n", seed + p, differences.c_str());
      continue;
    }
    ++positions;
    const bool turn = truth.screen[POS_MY_TURN] == 'X';
    for (int c = 0; c < cycles; ++c) {
      double find = 0;
      const double total = TimeMs([&] {
        find = TimeMs([&] { game.FindGame(); });
        game.ReadScreen();
      });
      found.push_back(total);
      (turn ? branchB : branchA).push_back(total);
      findOnly.push_back(find);
      readOnly.push_back(total - find);
    }
    game.FindGame();
    for (size_t r = 0; r < readers.size(); ++r) readerTimes[r].push_back(MedianMs(5, readers[r].work));
  }
  if (!positions) {
    std::printf("no position was read exactly (%d inexact)\n", inexact);
    return;
  }
  std::printf("found cycle FindGame + ReadScreen: median %.2f ms (%zu cycles over %d positions;"
              " turn not shown %.2f ms, turn shown %.2f ms)\n",
              Median(found), found.size(), positions, Median(branchA), Median(branchB));
  std::printf("  FindGame (found, 51 x 51 box): %.2f ms; ReadScreen with its own FindGame: %.2f ms\n",
              Median(findOnly), Median(readOnly));
  CBitmap capture;
  const double captureMs = MedianMs(20, [&] { CaptureWindow(window, capture); });
  const double decodeMs = MedianMs(20, [&] {
    CxImage image;
    image.CreateFromHBITMAP(capture);
  });
  const double windowMs = MedianMs(20, [&] { game.FindGameWindow(); });
  std::printf("  CaptureWindow alone: %.2f ms; the capture decoded into an image buffer: %.2f ms;"
              " FindGameWindow: %.3f ms\n",
              captureMs, decodeMs, windowMs);
  game.FindGame();
  std::printf("  readers, each on its own (median per position, then median):\n");
  for (size_t r = 0; r < readers.size(); ++r)
    std::printf("    %-30s %.3f ms\n", readers[r].name, Median(readerTimes[r]));

  // The primitives one reader step rests on, on the cycle's capture.
  CBitmap small, masked;
  const ScreenRegion cell{100, 100, 105, 105};
  const POINT anchor = game.Anchor();
  const ScreenRegion flagRegion{anchor.x - 324, anchor.y - 324, anchor.x - 203, anchor.y - 254};
  std::printf("  primitives:\n");
  const Named primitives[] = {
      {"CaptureRegion 6 x 6", [&] { CaptureRegion(window, cell, small, false); }},
      {"CxImage from a 6 x 6 bitmap", [&] {
         CxImage image;
         image.CreateFromHBITMAP(small);
       }},
      {"MaskColor 6 x 6", [&] { MaskColor(small, RGB(0xEA, 0xE0, 0xAD), 0, masked, 115); }},
      {"CountColorPixels 6 x 6", [&] { CountColorPixels(small, 0, 0); }},
      {"LoadBitmapResource", [&] { LoadBitmapResource(IDB_GAME_OVER); }},
      {"FindResourceInRegion 122 x 71", [&] {
         POINT p;
         FindResourceInRegion(window, IDB_GAME_OVER, p, flagRegion, false, false);
       }},
  };
  for (const Named& p : primitives) std::printf("    %-30s %.3f ms\n", p.name, MedianMs(200, p.work));

  // Not found: the game drawn at another zoom, so no picture matches.
  sim.Ok("zoom 150");
  ResetScreenState();
  std::vector<double> steps;
  std::vector<std::vector<double>> byRegion(8);
  const DWORD start = GetTickCount();
  for (int i = 0; i < 7 * cycles && GetTickCount() - start < 60000; ++i) {
    bool result = true;
    const double t = TimeMs([&] { result = game.FindGame(); });
    if (result) {
      std::printf("  the scaled game was found: no not-found figures\n");
      break;
    }
    steps.push_back(t);
    byRegion[ScreenState.SearchRegion].push_back(t);
  }
  std::printf("not-found search step: median %.2f ms (%zu steps); by region:", Median(steps),
              steps.size());
  for (int r = 1; r <= 7; ++r) std::printf(" %d: %.2f", r, Median(byRegion[r]));
  std::printf(" ms\n");
}

}  // namespace

int main(int argc, char** argv) {
  unsigned long seed = 1;
  int cycles = 20;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--seed") && i + 1 < argc)
      seed = std::strtoul(argv[++i], nullptr, 10);
    else if (!std::strcmp(argv[i], "--cycles") && i + 1 < argc)
      cycles = std::max(1, std::atoi(argv[++i]));
    else {
      std::fprintf(stderr, "usage: kelvadi-readbench [--seed S] [--cycles N]\n");
      return 2;
    }
  }
  BenchWindow(40, 40, 1024, 768, seed, cycles);
  BenchWindow(0, 0, 1920, 1080, seed, cycles);
  return 0;
}
