#pragma once
// A short game of the simulated game played by auto-play to its end, for the
// tests that play it under windows of other kinds: the deal, the wait for its
// end and what the end must show.
// First: the simulator's client brings winsock2.h before windows.h.
#include "tests/win/app/SimulatorDialog.h"

#include <functional>
#include <string>

#include "engine/PlayFlags.h"
#include "screen/InputPrimitives.h"

// A short game against the greedy opponent (one or two hands), which the
// player leads and wins, so that wins and tokens count.
inline constexpr char kShortGame[] = "game new 3 opponent=greedy target=60";

// The top-level window the user sees at a screen point.
inline HWND RootAt(POINT p) { return ::GetAncestor(::WindowFromPoint(p), GA_ROOT); }

// The game's progress: plays, hands and games as the simulator counts them.
inline std::string Progress(GameSim& sim) {
  const auto f = sim.Figures();
  return f.at("plays") + " " + f.at("hands") + " " + f.at("games");
}

// Pumps while auto-play runs; true once it stopped (at "Play Again?"), false
// when the game made no progress for `quietMs` or `keepsStanding` (what the
// test stands over the game) stopped holding.
inline bool UntilAutoPlayStops(GameSim& sim, DWORD quietMs,
                               const std::function<bool()>& keepsStanding = {}) {
  std::string last = Progress(sim);
  for (DWORD progressed = ::GetTickCount(); g_PlayFlags.AutoPlay; WaitPumping(500)) {
    if (keepsStanding && !keepsStanding()) return false;
    if (const std::string now = Progress(sim); now != last) {
      last = now;
      progressed = ::GetTickCount();
    }
    if (::GetTickCount() - progressed > quietMs) return false;
  }
  return true;
}

// The end of one short game: the simulator's game is over with no play
// rejected and no tile lost, and the panel shows its figures.
inline void ExpectOneGameCounted(MainDialogHarness& d, GameSim& sim) {
  const auto f = sim.Figures();
  EXPECT_EQ(f.at("phase"), "gameover");
  EXPECT_EQ(f.at("games"), "1");
  EXPECT_EQ(f.at("wins"), "1");
  EXPECT_EQ(f.at("rejected"), "0");
  EXPECT_EQ(f.at("outside"), "0");
  EXPECT_EQ(d.Text(2), "Games: " + f.at("games"));
  EXPECT_EQ(d.Text(3), "Wins: " + f.at("wins"));
  EXPECT_EQ(d.Text(4), "Tokens: " + f.at("tokens"));
}

// Waits until this many play steps have passed (each a play tick that found
// the dialog free to play), however slow the machine.
inline bool UntilPlaySteps(MainDialogHarness& d, int steps) {
  const int before = d.playSteps;
  const bool passed = PumpUntil([&] { return d.playSteps >= before + steps; }, 120000);
  EXPECT_TRUE(passed) << d.playSteps - before << " of " << steps << " play steps";
  return passed;
}
