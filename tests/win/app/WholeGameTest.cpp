// Auto-play through whole games of the simulated game: a game played to its
// end, the stop at "Play Again?", the game Kelvadi counts against the one the
// simulator played, and the process's GDI objects and handles after it; the
// same game under a click-through overlay of another program, and with
// Kelvadi's own window over part of it until the user moves it off.
// With KELVADI_SOAK_GAMES=N (run this test alone) the dialog plays N games of
// the full length in a row, always playing again, and prints its figures
// after each game: the in-process half of the soak figures.
// First: the simulator's client brings winsock2.h before windows.h.
#include "tests/win/app/ShortGame.h"

#include <psapi.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/PlayTimers.h"
#include "app/StatusTexts.h"
#include "tests/win/GdiObjectCount.h"
#include "tests/win/HandleCount.h"
#include "tests/win/IntrudersProcess.h"
#include "tests/win/WinTestFiles.h"
#include "tests/win/skin/PixelReading.h"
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

// No synthesised press, release or key reached a window but the game, and the
// log saw the game's own: a press for each accepted play at least.
void ExpectInputOnTheGameOnly(const IntrudersProcess& hooks, GameSim& sim) {
  const InjectedInput input = ReadInjectedInput(hooks.Log());
  std::string elsewhere;
  for (const std::string& line : input.elsewhere) elsewhere += line + "\n";
  EXPECT_TRUE(input.elsewhere.empty()) << elsewhere;
  EXPECT_GE(input.pressesOnGame, std::atoi(sim.Figures().at("plays").c_str()));
  EXPECT_GT(input.pressesOnGame, 0);
}

std::string GameTitle(HWND game) {
  char title[256] = {};
  ::GetWindowTextA(game, title, sizeof title);
  return title;
}

// A GPU, chat or screen-recorder overlay of another program lies over the
// whole screen from the start: topmost, layered, see-through by a colour key
// and click-through. Nobody sees it over the game, input passes it by, so it
// covers nothing: the game is played to its end and counted.
TEST_F(SimulatorTest, AClickThroughOverlayOverTheWholeScreenCoversNothing) {
  const int width = ::GetSystemMetrics(SM_CXSCREEN), height = ::GetSystemMetrics(SM_CYSCREEN);
  const IntrudersProcess overlay(
      "0 open overlay 0 0 " + std::to_string(width) + " " + std::to_string(height) + " topmost clickthrough\n",
      "--game-title \"" + GameTitle(sim_->Window()) + "\" --seconds 900");
  ASSERT_TRUE(overlay.LogHas("open overlay"));
  const HWND over = ::FindWindowA("KelvadiOverlay", nullptr);
  ASSERT_NE(over, nullptr);
  Run([&](MainDialogHarness& d) {
    Settings.PlaySpeed = 1;
    Settings.PlayTime = 6;
    Settings.AlwaysPlayAgain = false;
    ASSERT_TRUE(Send(kShortGame));
    d.Command(IDC_AUTOPLAY);
    ASSERT_TRUE(g_PlayFlags.AutoPlay);
    EXPECT_TRUE(UntilAutoPlayStops(*sim_, 90000))
        << "stuck under the overlay: status " << d.Text(0) << ", game " << Progress(*sim_);
    // Still there, over the game, all the while.
    EXPECT_TRUE(::IsWindowVisible(over));
    ExpectOneGameCounted(d, *sim_);
  });
  ExpectInputOnTheGameOnly(overlay, *sim_);
}

// Kelvadi's own window, always on top (as it is by default), lies over part
// of the game, away from its anchor: the game cannot come above it, so
// auto-play waits, says why, never brings the game forward and sends
// Kelvadi's window no input; once the user moves the window off, the game is
// played to its end and counted.
TEST_F(SimulatorTest, KelvadisOwnWindowOverTheGameIsWaitedOutAndTheGameEndsOnceItIsMovedOff) {
  const IntrudersProcess hooks("# no windows: the hooks alone\n",
                               "--game-title \"" + GameTitle(sim_->Window()) + "\" --seconds 900");
  ASSERT_TRUE(hooks.LogHas("hooks ready"));
  Run([&](MainDialogHarness& d) {
    Settings.PlaySpeed = 1;
    Settings.PlayTime = 6;
    Settings.AlwaysPlayAgain = false;
    ASSERT_TRUE(Send(kShortGame));
    ASSERT_EQ(sim_->Figures().at("turn"), "you") << "the player leads: there is a move to make";
    ASSERT_NE(::GetWindowLongPtrA(d.m_hWnd, GWL_EXSTYLE) & WS_EX_TOPMOST, 0) << "always on top by default";

    // Over the side places and the hand's first tiles, the anchor in sight.
    const GameSim::Truth truth = sim_->GetTruth();
    const POINT anchor{truth.window.left + truth.anchor.x, truth.window.top + truth.anchor.y};
    RECT own{};
    ::GetWindowRect(d.m_hWnd, &own);
    const POINT at{anchor.x - 300 - (own.right - own.left), anchor.y - 300};
    ::SetWindowPos(d.m_hWnd, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    const POINT handSlot0{anchor.x - 346, anchor.y + 21};
    ASSERT_TRUE(PumpUntil([&] { return RootAt(handSlot0) == d.m_hWnd; }))
        << "Kelvadi's window lies over the hand's first tile";
    ASSERT_EQ(RootAt(anchor), sim_->Window()) << "the anchor is in sight";

    // Brought from behind Kelvadi's window to the front of every other one,
    // as the user would: the simulator logs the activation and the raise.
    ::SetForegroundWindow(d.m_hWnd);
    ASSERT_TRUE(PumpUntil([&] { return ::GetForegroundWindow() == d.m_hWnd; }));
    ASSERT_TRUE(Send("log clear"));
    ::SetForegroundWindow(sim_->Window());
    ::BringWindowToTop(sim_->Window());
    ASSERT_TRUE(PumpUntil([&] {
      const std::vector<SimEvent> log = ParseSimLog(sim_->Log());
      return !EventsOf(log, "raised").empty() && !EventsOf(log, "activated").empty();
    })) << "the simulator logs no raise";
    ASSERT_TRUE(PumpUntil([&] { return ::GetForegroundWindow() == sim_->Window(); }));
    ASSERT_TRUE(Send("log clear"));

    d.Command(IDC_AUTOPLAY);
    ASSERT_TRUE(g_PlayFlags.AutoPlay);
    EXPECT_TRUE(PumpUntil([&] { return d.Text(0) == kKelvadiOverGame; }, 2000))
        << "status: " << d.Text(0);
    // Play steps pass with the window still there, however slow the machine,
    // for longer than the wait before a game that lost the focus is brought
    // back to the front.
    UntilPlaySteps(d, static_cast<int>(kActivateWaitMs / PlayPeriodMs(Settings.PlaySpeed)) + 2);
    EXPECT_TRUE(g_PlayFlags.AutoPlay) << "auto-play stays on";
    EXPECT_EQ(d.Text(0), kKelvadiOverGame);
    const std::vector<SimEvent> covered = ParseSimLog(sim_->Log());
    EXPECT_TRUE(EventsOf(covered, "raised").empty()) << "the game raised under a window it cannot come above";
    EXPECT_TRUE(EventsOf(covered, "activated").empty());
    EXPECT_TRUE(EventsOf(covered, "click").empty());
    EXPECT_TRUE(EventsOf(covered, "drag").empty());
    EXPECT_EQ(sim_->Figures().at("plays"), "0");
    // For people: the game with Kelvadi's window over it, its status read
    // whole (the build turns it into a PNG). Wine on a bare X display may
    // show the game, raised above, over Kelvadi's window though it lies
    // under it in the window order: Kelvadi's window is put on top again,
    // out of the topmost band and back, and the screen then shows it.
    for (const HWND band : {HWND_NOTOPMOST, HWND_TOPMOST})
      ::SetWindowPos(d.m_hWnd, band, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    EXPECT_TRUE(PumpUntil([&] { return ScreenShowsClient(d.m_hWnd); }, 3000)) << "the screen hides Kelvadi";
    EXPECT_TRUE(Send("screenshot " + CurrentFolder() + "\\kelvadi_over_the_game.bmp"));

    // Moved off the game, beside it: the game goes on to its end.
    ::SetWindowPos(d.m_hWnd, nullptr, 20, 560, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ASSERT_TRUE(PumpUntil([&] { return RootAt(handSlot0) == sim_->Window(); }));
    EXPECT_TRUE(UntilAutoPlayStops(*sim_, 90000))
        << "stuck once the window went: status " << d.Text(0) << ", game " << Progress(*sim_);
    ExpectOneGameCounted(d, *sim_);
  });
  ExpectInputOnTheGameOnly(hooks, *sim_);
}

}  // namespace
