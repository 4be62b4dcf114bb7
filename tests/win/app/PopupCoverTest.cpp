// Another window of the game's own process over the hand: a browser runs all
// its windows in one process, and a pop-up or a picture-in-picture video
// that is not the game's covers it like another program's window. A plain
// one is raised over once and play goes on while it stays; an always-on-top
// one stops play with the covered status, nothing counted, tracked or
// played, until it closes. No input reaches either.
// First: the simulator's client brings winsock2.h before windows.h.
#include "tests/win/app/ShortGame.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "app/PlayTimers.h"
#include "app/StatusTexts.h"
#include "tools/gamesim/PopupWindow.h"
#include "tools/readcheck/SimLog.h"

namespace {

int Plays(GameSim& sim) { return std::atoi(sim.Figures().at("plays").c_str()); }

class PopupCoverTest : public SimulatorTest {
 protected:
  void TearDown() override {
    Send("popup off");
    SimulatorTest::TearDown();
  }

  // Starts the short game with the game window in front, then opens the
  // pop-up over the hand's first eight tiles, the anchor in sight; the
  // pop-up's window once it stands there.
  HWND OpenPopupOverTheHand(bool topmost) {
    if (!Send(kShortGame)) return nullptr;
    EXPECT_EQ(sim_->Figures().at("turn"), "you") << "the player leads: there is a move to make";
    ::SetForegroundWindow(sim_->Window());
    if (!PumpUntil([&] { return ::GetForegroundWindow() == sim_->Window(); })) return nullptr;
    const GameSim::Truth truth = sim_->GetTruth();
    const POINT anchor{truth.window.left + truth.anchor.x, truth.window.top + truth.anchor.y};
    handSlot0_ = {anchor.x - 346, anchor.y + 21};
    if (!Send("popup " + std::to_string(anchor.x - 390) + " " + std::to_string(anchor.y + 8) + " 370 70" +
              (topmost ? " topmost" : "")))
      return nullptr;
    HWND popup = nullptr;
    const bool over = PumpUntil([&] {
      popup = ::FindWindowA(PopupWindow::kClass, PopupWindow::kTitle);
      return popup && RootAt(handSlot0_) == popup;
    });
    EXPECT_TRUE(over) << "the pop-up does not stand over the hand";
    EXPECT_EQ(RootAt(anchor), sim_->Window()) << "the anchor is in sight";
    EXPECT_EQ(::GetForegroundWindow(), sim_->Window()) << "the game keeps the focus";
    return over ? popup : nullptr;
  }

  // The game ended, counted once on the panel; the log holds the game's own
  // drags and no input on the pop-up.
  void ExpectGameCountedAndNoInputOnThePopup(MainDialogHarness& d) {
    ExpectOneGameCounted(d, *sim_);
    const std::vector<SimEvent> log = ParseSimLog(sim_->Log());
    std::string onPopup;
    for (const SimEvent& e : EventsOf(log, "popup")) onPopup += e.line + "\n";
    EXPECT_TRUE(onPopup.empty()) << onPopup;
    EXPECT_GE(EventsOf(log, "drag").size(), static_cast<size_t>(Plays(*sim_)))
        << "the log sees the game's own drags";
    EXPECT_GT(Plays(*sim_), 0);
  }

  POINT handSlot0_{};
};

TEST_F(PopupCoverTest, APlainPopupOfTheGamesProcessIsRaisedOverOnceAndPlayGoesOnWhileItStays) {
  // Wine on a bare X display puts a raised window over the others on the
  // screen only while no always-on-top window shows (on Windows it always
  // does): Kelvadi's window, always on top by default, would leave the game
  // under the pop-up on the screen though over it in the window order.
  WriteSetting("GENERAL", "AlwaysOnTop:", 0);
  Run([&](MainDialogHarness& d) {
    Settings.PlaySpeed = 1;
    Settings.PlayTime = 6;
    Settings.AlwaysPlayAgain = false;
    const HWND popup = OpenPopupOverTheHand(false);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(Send("log clear"));
    d.Command(IDC_AUTOPLAY);
    ASSERT_TRUE(g_PlayFlags.AutoPlay);
    EXPECT_TRUE(UntilAutoPlayStops(*sim_, 90000, [&] { return ::IsWindowVisible(popup) != FALSE; }))
        << "stuck or the pop-up went: status " << d.Text(0) << ", game " << Progress(*sim_);
    EXPECT_TRUE(::IsWindowVisible(popup)) << "the pop-up stayed all the while";
    EXPECT_EQ(RootAt(handSlot0_), sim_->Window()) << "the game came over it";
    EXPECT_EQ(EventsOf(ParseSimLog(sim_->Log()), "raised").size(), 1u) << "raised once for the one pop-up";
    ExpectGameCountedAndNoInputOnThePopup(d);
  });
}

TEST_F(PopupCoverTest, AnAlwaysOnTopPopupOfTheGamesProcessStopsPlayUntilItCloses) {
  Run([&](MainDialogHarness& d) {
    Settings.PlaySpeed = 1;
    Settings.PlayTime = 6;
    Settings.AlwaysPlayAgain = false;
    const HWND popup = OpenPopupOverTheHand(true);
    ASSERT_NE(popup, nullptr);
    // The watch has read the game under the pop-up: what it tracked and
    // counted so far stays as it is.
    ASSERT_TRUE(PumpUntil([&] { return d.Text(0) == kGameCovered; }, 5000)) << "status: " << d.Text(0);
    const EngineState tracked = g_EngineState;
    const ScreenString shown = d.Display().Screen();
    const std::string games = d.Text(2), wins = d.Text(3), tokens = d.Text(4);
    ASSERT_TRUE(Send("log clear"));

    d.Command(IDC_AUTOPLAY);
    ASSERT_TRUE(g_PlayFlags.AutoPlay);
    // Play steps pass with the pop-up over the hand, however slow the machine,
    // for longer than the wait before a game out of the front is brought back.
    UntilPlaySteps(d, static_cast<int>(kActivateWaitMs / PlayPeriodMs(Settings.PlaySpeed)) + 2);
    EXPECT_TRUE(g_PlayFlags.AutoPlay) << "auto-play stays on";
    EXPECT_EQ(d.Text(0), kGameCovered);
    EXPECT_EQ(RootAt(handSlot0_), popup) << "the game never comes over an always-on-top window";
    EXPECT_TRUE(g_EngineState == tracked) << "tracked under the pop-up";
    EXPECT_EQ(d.Display().Screen(), shown);
    EXPECT_EQ(d.Text(2), games);
    EXPECT_EQ(d.Text(3), wins);
    EXPECT_EQ(d.Text(4), tokens);
    const std::vector<SimEvent> covered = ParseSimLog(sim_->Log());
    EXPECT_TRUE(EventsOf(covered, "click").empty());
    EXPECT_TRUE(EventsOf(covered, "drag").empty());
    EXPECT_TRUE(EventsOf(covered, "raised").empty()) << "raised under a window it cannot come above";
    EXPECT_EQ(Plays(*sim_), 0);

    // Closed: play resumes by itself and the game ends, counted.
    ASSERT_TRUE(Send("popup off"));
    ASSERT_TRUE(PumpUntil([&] { return RootAt(handSlot0_) == sim_->Window(); }));
    EXPECT_TRUE(UntilAutoPlayStops(*sim_, 90000))
        << "stuck once the pop-up went: status " << d.Text(0) << ", game " << Progress(*sim_);
    ExpectGameCountedAndNoInputOnThePopup(d);
  });
}

}  // namespace
