// Auto-play through whole games of the simulated game: a game played to its
// end, the stop at "Play Again?", the game Kelvadi counts against the one the
// simulator played, and the process's GDI objects and handles after it.
// With KELVADI_SOAK_GAMES=N (run this test alone) the dialog plays N games of
// the full length in a row, always playing again, and prints its figures
// after each game: the in-process half of the soak figures.
// First: the simulator's client brings winsock2.h before windows.h.
#include "tests/win/app/SimulatorDialog.h"

#include <psapi.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/PlayTimers.h"
#include "tests/win/GdiObjectCount.h"
#include "tests/win/HandleCount.h"
#include "tools/readcheck/SimLog.h"

namespace {

// What the process holds: GDI objects, kernel handles, working set (KB).
struct Holdings {
  DWORD gdi = 0, handles = 0;
  size_t workingSetKb = 0;
};

Holdings Take() {
  PROCESS_MEMORY_COUNTERS memory{};
  memory.cb = sizeof memory;
  ::GetProcessMemoryInfo(::GetCurrentProcess(), &memory, sizeof memory);
  return {CountGdiObjects(), CountHandles(), memory.WorkingSetSize / 1024};
}

TEST_F(SimulatorTest, AutoPlayPlaysWholeGamesCountsEachOnceAndStopsAtPlayAgain) {
  const char* soak = std::getenv("KELVADI_SOAK_GAMES");
  const int games = soak ? std::max(1, std::atoi(soak)) : 1;
  // A short game for the suite (one or two hands), full games for the soak.
  const std::string game = soak ? "game new 1 opponent=greedy" : "game new 3 opponent=greedy target=60";
  Run([&](MainDialogHarness& d) {
    Settings.PlaySpeed = 1;
    Settings.PlayTime = 6;
    Settings.AlwaysPlayAgain = games > 1;
    WaitPumping(1000);
    const Holdings start = Take();
    if (soak) std::printf("soak start: GDI %lu, handles %lu, working set %zu KB\n", start.gdi, start.handles,
                          start.workingSetKb);
    ASSERT_TRUE(Send(game));
    d.Command(IDC_AUTOPLAY);
    ASSERT_TRUE(g_PlayFlags.AutoPlay);

    int finished = 0;
    for (DWORD began = ::GetTickCount(), gameBegan = began; g_PlayFlags.AutoPlay;) {
      WaitPumping(500);
      const auto figures = sim_->Figures();
      // Once the last game is under way, the run ends at its "Play Again?".
      if (std::atoi(figures.at("games").c_str()) == games - 1 && figures.at("phase") != "gameover")
        Settings.AlwaysPlayAgain = false;
      const int now = std::atoi(figures.at("games").c_str());
      if (now > finished) {
        finished = now;
        if (soak) {
          WaitPumping(1500);  // the end is read and counted
          const Holdings h = Take();
          const auto f = sim_->Figures();
          std::printf("soak game %d: %s | shown %s, %s, %s | simulator games %s, wins %s, tokens %s, rejected %s | "
                      "GDI %lu, handles %lu, working set %zu KB | %.0f s\n",
                      finished, f.at("lastgame").c_str(), d.Text(2).c_str(), d.Text(3).c_str(), d.Text(4).c_str(),
                      f.at("games").c_str(), f.at("wins").c_str(), f.at("tokens").c_str(), f.at("rejected").c_str(),
                      h.gdi, h.handles, h.workingSetKb, (::GetTickCount() - gameBegan) / 1000.0);
          std::fflush(stdout);
          gameBegan = ::GetTickCount();
        }
      }
      ASSERT_LT(::GetTickCount() - began, games * 600000u) << "no end after " << finished << " games";
    }

    // Stopped at the offer to play again, which stays unanswered.
    const auto f = sim_->Figures();
    EXPECT_EQ(f.at("games"), std::to_string(games));
    EXPECT_EQ(f.at("phase"), "gameover");
    EXPECT_EQ(d.ArmedPeriod(IDT_WATCH_GAME), kWatchMs);
    const std::vector<SimEvent> log = ParseSimLog(sim_->Log());
    EXPECT_EQ(EventsOf(log, "opened").size(), static_cast<size_t>(games));
    EXPECT_EQ(EventsOf(log, "dialog").size(), static_cast<size_t>(games - 1)) << "the last offer is not answered";
    for (const SimEvent& play : EventsOf(log, "play")) EXPECT_TRUE(play.Has("accepted")) << play.line;
    EXPECT_EQ(f.at("rejected"), "0");
    EXPECT_EQ(f.at("outside"), "0") << "no tile lost outside the play zone";
    EXPECT_GT(std::atoi(f.at("plays").c_str()), 0);

    // The games, wins and tokens shown are the simulator's, each game counted once.
    EXPECT_EQ(d.Text(2), "Games: " + f.at("games"));
    EXPECT_EQ(d.Text(3), "Wins: " + f.at("wins"));
    EXPECT_EQ(d.Text(4), "Tokens: " + f.at("tokens"));
    if (!soak) {
      EXPECT_EQ(f.at("wins"), "1") << "this deal is won, so that wins and tokens count";
    }

    // Nothing piles up from move to move (a few objects of lazily made caches may come).
    const Holdings end = Take();
    if (soak) std::printf("soak end: GDI %lu, handles %lu, working set %zu KB\n", end.gdi, end.handles,
                          end.workingSetKb);
    EXPECT_LE(end.gdi, start.gdi + 10);
    EXPECT_LE(end.handles, start.handles + 10);
  });
}

}  // namespace
