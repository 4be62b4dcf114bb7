// Another program confines the pointer above the game's hand, as a
// full-screen game, a remote-desktop or virtual-machine client on another
// monitor or a cursor-lock tool does: the lead's drag cannot take its tile.
// Meanwhile nothing is played and no input reaches any window, the status
// says why once that has lasted, and auto-play stays on; once the
// confinement ends the lead is played by itself.
// First: the simulator's client brings winsock2.h before windows.h.
#include "tests/win/app/SimulatorDialog.h"

#include <cstdio>
#include <set>
#include <string>

#include "app/PlayRefusal.h"
#include "app/StatusTexts.h"
#include "tests/win/TestWindowProcess.h"
#include "tests/win/WinTestFiles.h"
#include "tools/gamesim/Layout.h"
#include "tools/readcheck/SimLog.h"

namespace {

// Frees the pointer whatever the test's end: a confinement outlives the
// helper that set it when the helper is ended from outside.
struct ClipReset {
  ~ClipReset() { ::ClipCursor(nullptr); }
};

bool SameRect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// The game's own input events: every press and release it saw, and the plays.
size_t GameInputEvents(GameSim& sim) {
  size_t n = 0;
  const std::vector<SimEvent> log = ParseSimLog(sim.Log());
  for (const char* kind : {"click", "drag", "ignored", "play"}) n += EventsOf(log, kind).size();
  return n;
}

size_t Buttons(const std::vector<MouseLogLine>& lines) {
  size_t n = 0;
  for (const MouseLogLine& line : lines) n += line.message != "MOUSEMOVE";
  return n;
}

TEST_F(SimulatorTest, ALeadWhoseHandThePointerCannotReachSaysWhyAndIsPlayedOnceItCan) {
  Send("position text hand=665544" + std::string(30, '.') + " turn=1 counts=7,0 marks=small");
  const GameSim::Truth truth = sim_->GetTruth();
  const POINT anchor{truth.window.left + truth.anchor.x, truth.window.top + truth.anchor.y};
  // The upper row's tiles are 18 high around the hand places: the pointer
  // stops one pixel above them, over the game.
  const int handTop = anchor.y + layout::HandPlace(0).dy - 9;
  const RECT clip{0, 0, ::GetSystemMetrics(SM_CXSCREEN), handTop};
  // The confining program's window lies inside the confinement, beside the
  // game, where a stray input could reach it.
  TempFile confinerLog(".log");
  const ClipReset reset;
  TestWindowProcess confiner("--title \"Kelvadi confiner\" --color 446688 --rect 1300 100 200 150 --clip " +
                             std::to_string(clip.left) + " " + std::to_string(clip.top) + " " +
                             std::to_string(clip.right) + " " + std::to_string(clip.bottom) + " --log \"" +
                             confinerLog.path() + "\"");
  const HWND confinerWindow = confiner.Window();
  ASSERT_NE(confinerWindow, nullptr);
  RECT now{};
  ASSERT_TRUE(::GetClipCursor(&now) && SameRect(now, clip)) << "the pointer is not confined";
  // Its log sees the buttons it gets: the user's own click.
  ClickScreen({1400, 170});
  const size_t userButtons =
      Buttons(WaitForMouseLog(confinerLog.path(), [](const auto& lines) { return Buttons(lines) >= 2; }));
  ASSERT_EQ(userButtons, 2u) << "the confiner's log does not see a click";

  Run([&](MainDialogHarness& d) {
    Settings.PlaySpeed = 1;
    // Wine frees a confinement whenever another window comes to the
    // front, until its program confines the pointer again: the game is put
    // in front first, so that switching auto-play on need not bring it there.
    ::SetForegroundWindow(sim_->Window());
    ASSERT_TRUE(PumpUntil([&] {
      return ::GetForegroundWindow() == sim_->Window() && ::GetClipCursor(&now) && SameRect(now, clip);
    })) << "the game in front, the pointer confined";
    const size_t gameInputBefore = GameInputEvents(*sim_);
    d.Command(IDC_AUTOPLAY);
    ASSERT_TRUE(g_PlayFlags.AutoPlay);
    const DWORD started = ::GetTickCount();
    std::set<std::string> shown;
    const bool named = PumpUntil(
        [&] {
          shown.insert(d.Text(0));
          return d.Text(0) == kPointerNotOnTarget;
        },
        10000);
    ASSERT_TRUE(named) << "status: " << d.Text(0) << ", steps " << d.playSteps << ", clip "
                       << (::GetClipCursor(&now) ? std::to_string(now.bottom) : "?") << ", log:\n"
                       << LogText();
    const DWORD namedAfter = ::GetTickCount() - started;
    EXPECT_GE(namedAfter, kRefusalStatusMs);
    EXPECT_EQ(shown.count(kPlaying), 0u) << "\"Playing...\" while nothing could be played";
    // Some more steps kept back, the reason named all the while.
    const int steps = d.playSteps;
    std::set<std::string> shownSince;
    EXPECT_TRUE(PumpUntil(
        [&] {
          shownSince.insert(d.Text(0));
          return d.playSteps >= steps + 4;
        },
        10000));
    EXPECT_EQ(shownSince, std::set<std::string>{kPointerNotOnTarget});
    EXPECT_TRUE(g_PlayFlags.AutoPlay);
    ASSERT_TRUE(::GetClipCursor(&now) && SameRect(now, clip)) << "the confinement did not last";
    const size_t gameInputDuring = GameInputEvents(*sim_) - gameInputBefore;
    const size_t confinerButtons = Buttons(ReadMouseLog(confinerLog.path())) - userButtons;
    EXPECT_EQ(gameInputDuring, 0u) << "input reached the game while its hand was out of reach";
    EXPECT_EQ(confinerButtons, 0u) << "input reached the confining program's window";
    std::printf("confined %lu ms: %zu plays, %zu input events on the game, %zu on the confiner; "
                "\"%s\" shown %lu ms after auto-play started\n",
                static_cast<unsigned long>(::GetTickCount() - started),
                EventsOf(ParseSimLog(sim_->Log()), "play").size(), gameInputDuring, confinerButtons,
                kPointerNotOnTarget, static_cast<unsigned long>(namedAfter));

    // The confinement ends as its program closes: the lead is played.
    ::PostMessageA(confinerWindow, WM_CLOSE, 0, 0);
    ASSERT_TRUE(PumpUntil([&] { return ::GetClipCursor(&now) && !SameRect(now, clip); }, 5000));
    const DWORD freed = ::GetTickCount();
    std::vector<SimEvent> plays;
    ASSERT_TRUE(PumpUntil([&] { return !(plays = EventsOf(ParseSimLog(sim_->Log()), "play")).empty(); }, 10000))
        << "status: " << d.Text(0);
    const DWORD firstPlay = ::GetTickCount() - freed;
    EXPECT_TRUE(plays[0].Has("accepted")) << plays[0].line;
    EXPECT_TRUE(PumpUntil([&] { return d.Text(0) != kPointerNotOnTarget; }, 5000)) << "the reason stays named";
    std::printf("first play %lu ms after the confinement ended: %s\n", static_cast<unsigned long>(firstPlay),
                plays[0].line.c_str());
  });
}

}  // namespace
