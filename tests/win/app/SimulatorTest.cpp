// The play loop against the simulated game: what the watch says while it
// looks for the game, the hint it shows, the game-end count, auto-play's
// timers, the stop at "Play Again?" and hold-to-stop.
// First: the simulator's client brings winsock2.h before windows.h.
#include "tests/win/app/SimulatorDialog.h"

#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "app/BoardDrawing.h"
#include "app/PlayRefusal.h"
#include "app/PlayTimers.h"
#include "app/Statistics.h"
#include "app/StatusTexts.h"
#include "screen/InputMath.h"
#include "tests/win/TestWindowProcess.h"
#include "tests/win/UserMouse.h"
#include "tools/art/GameArt.h"
#include "tools/gamesim/Layout.h"
#include "tools/readcheck/SimLog.h"

namespace {

TEST_F(SimulatorTest, TheWatchSearchesWhileTheZoomIsOffAndMonitorsOnceItIsReset) {
  Send("zoom 150");
  Run(
      [&](MainDialogHarness& d) {
        // The zoom is put back only while the game's window is in front.
        EXPECT_TRUE(ScreenState.ZoomResetPending);
        Send("raise");
        EXPECT_TRUE(PumpUntil([&] { return d.Text(0) == "Monitoring game..."; }, 10000))
            << d.Text(0);
        EXPECT_EQ(sim_->GetTruth().screen.size(), 102u);
        // Drawn too large again, with no reset pending: the capital S.
        Send("zoom 150");
        EXPECT_TRUE(PumpUntil([&] { return d.Text(0) == "Searching for game area"; }, 5000))
            << d.Text(0);
        EXPECT_TRUE(g_EngineState.FirstLead);
      },
      "searching for game area");
}

// The player's turn with three tiles against two open ends.
const std::string kThreeTilesTwoEnds =
    "position text hand=315566" + std::string(30, '.') + " ends=3.1. colors=Y.W. turn=1 counts=5,4";

// What the engine decides on what the simulator shows, from its memory as it
// is now; the memory is left as it was.
MoveList EnginesMove(const GameSim::Truth& truth) {
  const EngineState memory = g_EngineState;
  const AppState app = g_AppState;
  TrackSeenTiles(truth.screen);
  const MoveList move = Engine().GetBestMove(truth.screen, truth.opponentCount, truth.boardCount);
  g_EngineState = memory;
  g_AppState = app;
  return move;
}

TEST_F(SimulatorTest, ShowHintShowsTheEnginesMoveForThePosition) {
  Send(kThreeTilesTwoEnds);
  Run([&](MainDialogHarness& d) {
    const GameSim::Truth truth = sim_->GetTruth();
    const MoveList expected = EnginesMove(truth);
    ASSERT_FALSE(expected.empty());
    BoardHint hint;
    SetHintMove(hint, expected);

    d.Command(IDC_SHOWHINT);
    EXPECT_EQ(d.Display().Screen(), truth.screen);
    EXPECT_EQ(d.Display().Hint().marker, hint.marker);
    EXPECT_EQ(d.Display().Hint().slot, hint.slot);
    EXPECT_EQ(d.ArmedPeriod(IDT_WATCH_GAME), kWatchAfterHintMs);
  });
}

TEST_F(SimulatorTest, PlayHintPlaysTheEnginesOneMove) {
  Send(kThreeTilesTwoEnds + " marks=small");
  Run([&](MainDialogHarness& d) {
    Settings.PlaySpeed = 1;
    const MoveList expected = EnginesMove(sim_->GetTruth());
    ASSERT_EQ(expected.size(), 2u) << "a play on an open end";

    d.Command(IDC_PLAYHINT);
    EXPECT_FALSE(g_PlayFlags.AutoPlay);
    EXPECT_FALSE(g_PlayFlags.SingleMove);
    EXPECT_EQ(d.ArmedPeriod(IDT_WATCH_GAME), kWatchMs);
    std::vector<SimEvent> plays;
    PumpUntil([&] { return !(plays = EventsOf(ParseSimLog(sim_->Log()), "play")).empty(); });
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_TRUE(plays[0].Has("accepted")) << plays[0].line;
    EXPECT_EQ(plays[0].Number(0), expected[1]) << "the slot: " << plays[0].line;
    EXPECT_EQ(plays[0].Number(1), expected[0]) << "the end: " << plays[0].line;
    WaitPumping(1500);
    EXPECT_EQ(EventsOf(ParseSimLog(sim_->Log()), "play").size(), 1u) << "one move only";
  });
}

// A window of this process away from the game and the dialog that takes
// the front and holds the mouse until it lets go, as a window does while
// the user drags something in it: it takes the mouse back whenever the
// system takes it (Wine does once the window's activation reaches it). It
// counts the buttons it gets.
class MouseHolder {
 public:
  MouseHolder() {
    static const ATOM kClass = [] {
      WNDCLASSA wc{};
      wc.lpfnWndProc = Proc;
      wc.hInstance = ::GetModuleHandleA(nullptr);
      wc.hbrBackground = static_cast<HBRUSH>(::GetStockObject(GRAY_BRUSH));
      wc.lpszClassName = "KelvadiMouseHolder";
      return ::RegisterClassA(&wc);
    }();
    window_ = ::CreateWindowExA(0, MAKEINTATOM(kClass), "Kelvadi holder", WS_POPUP | WS_VISIBLE, 1300, 900,
                                200, 100, nullptr, nullptr, ::GetModuleHandleA(nullptr), nullptr);
    ::SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  }
  ~MouseHolder() {
    LetGo();
    ::DestroyWindow(window_);
  }
  MouseHolder(const MouseHolder&) = delete;
  MouseHolder& operator=(const MouseHolder&) = delete;

  // In front, and then the mouse; true once it holds both.
  bool Hold() {
    ::SetForegroundWindow(window_);
    if (!PumpUntil([&] { return ::GetForegroundWindow() == window_ && ::GetActiveWindow() == window_; }, 2000))
      return false;
    holding_ = true;
    ::SetCapture(window_);
    return Holds();
  }
  bool Holds() const { return ::GetForegroundWindow() == window_ && ::GetCapture() == window_; }
  void LetGo() {
    holding_ = false;
    if (::GetCapture() == window_) ::ReleaseCapture();
  }
  int buttons = 0;

 private:
  static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<MouseHolder*>(::GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    if (self && msg >= WM_LBUTTONDOWN && msg <= WM_MBUTTONDBLCLK) ++self->buttons;
    if (self && msg == WM_CAPTURECHANGED && self->holding_ && reinterpret_cast<HWND>(lParam) != hwnd)
      ::SetCapture(hwnd);
    return ::DefWindowProcA(hwnd, msg, wParam, lParam);
  }
  HWND window_ = nullptr;
  bool holding_ = false;
};

// While another window in front holds the mouse, no move is made and the
// status says why once that has lasted, never "Playing..."; auto-play stays
// on. Once the holder lets go, the move is made by itself.
TEST_F(SimulatorTest, APlayKeptBackByAWindowHoldingTheMouseSaysWhyAndGoesOnOnceItLetsGo) {
  Send(kThreeTilesTwoEnds);
  Run([&](MainDialogHarness& d) {
    Settings.PlaySpeed = 1;
    MouseHolder holder;
    d.Command(IDC_AUTOPLAY);
    ASSERT_TRUE(g_PlayFlags.AutoPlay);
    // Switching auto-play on brings the game to the front; then the holder
    // takes it.
    ASSERT_TRUE(PumpUntil(
        [&] {
          return ::GetForegroundWindow() == sim_->Window() &&
                 !EventsOf(ParseSimLog(sim_->Log()), "activated").empty();
        },
        2000));
    const DWORD held = ::GetTickCount();
    ASSERT_TRUE(holder.Hold()) << "the holder came to the front";
    // Under Wine the game may still take the front back once its own
    // activation reaches it; the holder takes it again then, as a window
    // does where the user goes on dragging.
    std::set<std::string> shown;
    const bool named = PumpUntil(
        [&] {
          if (!holder.Holds()) holder.Hold();
          shown.insert(d.Text(0));
          return d.Text(0) == kMouseHeldElsewhere;
        },
        10000);
    ASSERT_TRUE(named) << "status: " << d.Text(0) << ", holds " << holder.Holds() << ", log:\n" << LogText();
    EXPECT_GE(::GetTickCount() - held, kRefusalStatusMs);
    EXPECT_EQ(shown.count(kPlaying), 0u) << "\"Playing...\" while nothing could be played";
    EXPECT_TRUE(g_PlayFlags.AutoPlay);
    const std::vector<SimEvent> before = ParseSimLog(sim_->Log());
    EXPECT_TRUE(EventsOf(before, "select").empty() && EventsOf(before, "play").empty())
        << "input reached the game while another window held the mouse";

    holder.LetGo();
    std::vector<SimEvent> plays;
    EXPECT_TRUE(PumpUntil([&] { return !(plays = EventsOf(ParseSimLog(sim_->Log()), "play")).empty(); }, 10000))
        << "status: " << d.Text(0);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_TRUE(plays[0].Has("accepted")) << plays[0].line;
    EXPECT_TRUE(g_PlayFlags.AutoPlay);
    EXPECT_TRUE(PumpUntil([&] { return d.Text(0) != kMouseHeldElsewhere; }, 5000)) << "the reason stays named";
    EXPECT_EQ(holder.buttons, 0) << "a click went to the holder";
    // It sees the buttons it gets: the user's own click, while it holds the mouse.
    d.Command(IDC_AUTOPLAY);
    ASSERT_TRUE(holder.Hold());
    ClickScreen({900, 1100});
    EXPECT_TRUE(PumpUntil([&] { return holder.buttons == 2; }, 2000)) << holder.buttons;
  });
}

TEST_F(SimulatorTest, AGameOverCountsOneGameItsWinAndItsTokensOnce) {
  Send("position text gameover=1 win=1 tokens=35");
  Run([&](MainDialogHarness& d) {
    const auto counted = [&](const char* games, const char* wins, const char* tokens) {
      return d.Text(2) == games && d.Text(3) == wins && d.Text(4) == tokens;
    };
    EXPECT_TRUE(PumpUntil([&] { return counted("Games: 1", "Wins: 1", "Tokens: 35"); }));
    WaitPumping(1200);
    EXPECT_TRUE(counted("Games: 1", "Wins: 1", "Tokens: 35")) << "read again, counted once";

    // A reading without the panel while the game is behind the dialog arms nothing.
    ::SetForegroundWindow(d.m_hWnd);
    Send("set gameover=0 win=0");
    WaitPumping(1200);
    Send("set gameover=1 tokens=20");
    WaitPumping(1200);
    EXPECT_TRUE(counted("Games: 1", "Wins: 1", "Tokens: 35"));

    // In front, it does.
    Send("raise");
    Send("set gameover=0");
    WaitPumping(1200);
    Send("set gameover=1");
    EXPECT_TRUE(PumpUntil([&] { return counted("Games: 2", "Wins: 1", "Tokens: 55"); }))
        << d.Text(2) << " " << d.Text(3) << " " << d.Text(4);
  });
}

// Every pixel of the screen in the box (inclusive) is of that colour.
bool ScreenShows(const RECT& box, COLORREF colour) {
  const HDC screen = ::GetDC(nullptr);
  bool all = true;
  for (LONG y = box.top; all && y <= box.bottom; ++y)
    for (LONG x = box.left; all && x <= box.right; ++x) all = ::GetPixel(screen, x, y) == colour;
  ::ReleaseDC(nullptr, screen);
  return all;
}

TEST_F(SimulatorTest, AGameOverUnderAnotherProgramsWindowIsCountedOnceItShows) {
  Send("position text gameover=1 win=1 tokens=35");
  const GameSim::Truth truth = sim_->GetTruth();
  ASSERT_EQ(truth.scoreNumber, 35);
  ASSERT_TRUE(truth.win);
  // Where the simulator shows the win mark and the tokens, on the screen;
  // the game-over title beside them and the game's anchor stay in sight.
  const POINT anchor{truth.window.left + truth.anchor.x, truth.window.top + truth.anchor.y};
  const auto onScreen = [&](const layout::Box& b) {
    return RECT{anchor.x + b.left, anchor.y + b.top, anchor.x + b.right, anchor.y + b.bottom};
  };
  const auto picture = [&](layout::Offset at, int id) {
    const Canvas drawn = DrawRecognition(id);
    return onScreen({at.dx, at.dy, at.dx + drawn.width - 1, at.dy + drawn.height - 1});
  };
  const RECT tokens = onScreen(layout::ScoreRect());
  const RECT winMark = picture(layout::kWinPanel, IDB_WIN_PANEL);
  const RECT title = picture(layout::kGameOverTitle, IDB_GAME_OVER);
  // Another program's window over both, its client area (the colour) with a
  // margin, its frame and caption around it.
  const COLORREF colour = RGB(0x88, 0x44, 0x22);
  const RECT covered{std::min(tokens.left, winMark.left) - 4, std::min(tokens.top, winMark.top) - 4,
                     std::max(tokens.right, winMark.right) + 4, std::max(tokens.bottom, winMark.bottom) + 4};
  const int frame = 8, caption = 40;
  auto cover = std::make_unique<TestWindowProcess>(
      "--title \"Kelvadi cover\" --color 884422 --topmost --rect " + std::to_string(covered.left - frame) + " " +
      std::to_string(covered.top - caption) + " " + std::to_string(covered.right - covered.left + 1 + 2 * frame) + " " +
      std::to_string(covered.bottom - covered.top + 1 + caption + frame));
  ASSERT_NE(cover->Window(), nullptr);
  // The reading now shows the window where the simulator shows the win mark
  // and the tokens, and the game where it shows the title and the anchor.
  ASSERT_TRUE(PumpUntil([&] { return ScreenShows(tokens, colour) && ScreenShows(winMark, colour); }))
      << "the cover misses the win mark or the tokens";
  ASSERT_FALSE(ScreenShows(title, colour));
  ASSERT_EQ(::GetAncestor(::WindowFromPoint(anchor), GA_ROOT), sim_->Window());

  // The watch finds the game, reads the game over under the window and says
  // so; nothing is counted meanwhile, though the simulator shows a game over.
  Run(
      [&](MainDialogHarness& d) {
        const auto counted = [&](const char* games, const char* wins, const char* tokenCount) {
          return d.Text(2) == games && d.Text(3) == wins && d.Text(4) == tokenCount;
        };
        WaitPumping(4 * kWatchMs);
        EXPECT_EQ(d.Text(0), "Game covered");
        EXPECT_TRUE(counted("Games: 0", "Wins: 0", "Tokens: 0"))
            << "counted under the window: " << d.Text(2) << " " << d.Text(3) << " " << d.Text(4);
        EXPECT_EQ(sim_->GetTruth().scoreNumber, 35) << "the game over showed all the while";
        cover.reset();
        EXPECT_TRUE(PumpUntil([&] { return d.Text(2) != "Games: 0"; })) << "not counted once the window went";
        EXPECT_TRUE(counted("Games: 1", "Wins: 1", "Tokens: 35"))
            << d.Text(2) << " " << d.Text(3) << " " << d.Text(4);
        WaitPumping(4 * kWatchMs);
        EXPECT_TRUE(counted("Games: 1", "Wins: 1", "Tokens: 35")) << "counted once";
      },
      "Game covered");
}

TEST_F(SimulatorTest, AutoPlayArmsThePlayTimersAndSwitchingOffArmsTheWatchAgain) {
  Run([](MainDialogHarness& d) {
    Settings.PlaySpeed = 5;
    Settings.PlayTime = 2;
    Settings.AlwaysPlayAgain = false;
    const POINT start{900, 900};
    ::SetCursorPos(start.x, start.y);
    d.Command(IDC_AUTOPLAY);
    ASSERT_TRUE(g_PlayFlags.AutoPlay);
    POINT cursor{};
    ::GetCursorPos(&cursor);
    EXPECT_EQ(cursor.y, start.y - 25);
    EXPECT_FALSE(d.ArmedPeriod(IDT_WATCH_GAME));
    EXPECT_EQ(d.ArmedPeriod(IDT_PLAY), 1500u);
    EXPECT_EQ(d.ArmedPeriod(IDT_PLAY_TIME), 4u * 3600000u);
    EXPECT_EQ(d.ArmedPeriod(IDT_CLOCK), 1000u);
    EXPECT_TRUE(Settings.AlwaysPlayAgain) << "a timed run plays again";
    EXPECT_FALSE(::IsWindowEnabled(d.Item(IDC_SHOWHINT)));
    EXPECT_FALSE(::IsWindowEnabled(d.Item(IDC_PLAYHINT)));
    EXPECT_EQ(::GetForegroundWindow(), sim_->Window()) << "the game is brought to the front";
    // Play ticks follow one another; not the player's turn.
    EXPECT_TRUE(PumpUntil([&] { return d.Text(0) == "Waiting..."; }, 5000)) << d.Text(0);
    EXPECT_EQ(d.ArmedPeriod(IDT_PLAY), 1500u);
    // The hint buttons do nothing meanwhile.
    d.Command(IDC_SHOWHINT);
    d.Command(IDC_PLAYHINT);
    EXPECT_FALSE(d.ArmedPeriod(IDT_WATCH_GAME));

    d.Command(IDC_AUTOPLAY);
    EXPECT_FALSE(g_PlayFlags.AutoPlay);
    EXPECT_EQ(d.ArmedPeriod(IDT_WATCH_GAME), kWatchMs);
    for (const UINT timer : {IDT_PLAY, IDT_PLAY_TIME, IDT_CLOCK}) EXPECT_FALSE(d.ArmedPeriod(timer)) << timer;
    EXPECT_TRUE(::IsWindowEnabled(d.Item(IDC_SHOWHINT)));
    EXPECT_TRUE(::IsWindowEnabled(d.Item(IDC_PLAYHINT)));
  });
}

TEST_F(SimulatorTest, ThePlayTimeLimitAndNeverStop) {
  Run([](MainDialogHarness& d) {
    Settings.PlayTime = 6;
    Settings.AlwaysPlayAgain = false;
    d.Command(IDC_AUTOPLAY);
    EXPECT_FALSE(d.ArmedPeriod(IDT_PLAY_TIME));
    EXPECT_FALSE(Settings.AlwaysPlayAgain) << "never stop leaves play again as set";
    d.Command(IDC_AUTOPLAY);

    Settings.PlayTime = 0;
    d.Command(IDC_AUTOPLAY);
    EXPECT_EQ(d.ArmedPeriod(IDT_PLAY_TIME), 3600000u);
    EXPECT_TRUE(Settings.AlwaysPlayAgain);
    d.SendMessage(WM_TIMER, IDT_PLAY_TIME);  // the hour is over
    EXPECT_FALSE(Settings.AlwaysPlayAgain);
    EXPECT_FALSE(d.ArmedPeriod(IDT_PLAY_TIME));
    d.Command(IDC_AUTOPLAY);
    EXPECT_TRUE(Settings.AlwaysPlayAgain) << "switching forces it on again";
  });
}

TEST_F(SimulatorTest, TheClockShowsOnlyOnceItsDelayHasPassedAndStopsWithAutoPlay) {
  Run([](MainDialogHarness& d) {
    d.Command(IDC_AUTOPLAY);
    WaitPumping(1300);
    EXPECT_EQ(d.Text(1), "") << "within the first minute the clock stays empty";
    d.SendMessage(WM_TIMER, IDT_CLOCK_DELAY);  // the minute is over
    EXPECT_TRUE(d.IsClockEnabled());
    EXPECT_FALSE(d.ArmedPeriod(IDT_CLOCK_DELAY));
    EXPECT_TRUE(PumpUntil([&] { return d.Text(1) == "00:00:01" || d.Text(1) == "00:00:02"; }))
        << d.Text(1);
    d.Command(IDC_AUTOPLAY);
    const std::string last = d.Text(1);
    WaitPumping(1200);
    EXPECT_EQ(d.Text(1), last) << "the clock stops with auto-play and keeps its text";
  });
}

TEST_F(SimulatorTest, AutoPlayStopsAtPlayAgainUnlessItAlwaysPlaysAgain) {
  Send("position text banner=1");
  for (const bool playAgain : {true, false}) {
    SCOPED_TRACE(playAgain ? "always play again" : "stop at play again");
    Run([&](MainDialogHarness& d) {
      Settings.PlaySpeed = 1;
      Settings.PlayTime = 6;
      Settings.AlwaysPlayAgain = playAgain;
      d.Command(IDC_AUTOPLAY);
      const bool stopped = PumpUntil([] { return !g_PlayFlags.AutoPlay; }, 3000);
      EXPECT_EQ(stopped, !playAgain);
      if (stopped) {
        EXPECT_EQ(d.ArmedPeriod(IDT_WATCH_GAME), kWatchMs);
      }
    });
  }
}

// The user's Stop, pressed while a play step waits between the inputs of
// its move: a timer of the dialog's thread presses it, as a click on the
// button would be dispatched there, once the step is under way.
struct StopDuringStep {
  static void CALLBACK Press(HWND, UINT, UINT_PTR id, DWORD) {
    if (!dialog || dialog->ReadyAndIdle() || !g_PlayFlags.AutoPlay) return;
    ::KillTimer(nullptr, id);
    dialog->Command(IDC_AUTOPLAY);
    pressed = true;
  }
  static inline MainDialogHarness* dialog = nullptr;
  static inline bool pressed = false;
};

// A step whose reading shows "Play Again?" ends auto-play when the options
// say not to play again; when the user's Stop ended it already during that
// step, it stays ended: the step switches nothing back on and arms no play.
TEST_F(SimulatorTest, StopPressedDuringAStepThatSeesPlayAgainStaysStopped) {
  // Game button 49 is answered first, a click and a second's wait after it.
  Send("position text banner=1 buttons=49");
  ASSERT_EQ(sim_->GetTruth().screen[POS_PLAY_AGAIN], 'X');
  Run([&](MainDialogHarness& d) {
    Settings.PlaySpeed = 1;
    Settings.PlayTime = 6;
    Settings.AlwaysPlayAgain = false;
    StopDuringStep::dialog = &d;
    StopDuringStep::pressed = false;
    const UINT_PTR timer = ::SetTimer(nullptr, 0, 20, StopDuringStep::Press);
    d.Command(IDC_AUTOPLAY);
    ASSERT_TRUE(g_PlayFlags.AutoPlay);
    // Looked at between messages of this loop: the whole play tick is over.
    const bool stepEnded = PumpUntil([&] { return StopDuringStep::pressed && d.ReadyAndIdle(); }, 5000);
    ::KillTimer(nullptr, timer);
    StopDuringStep::dialog = nullptr;
    ASSERT_TRUE(stepEnded) << "Stop was never pressed during a step";
    EXPECT_EQ(d.Display().Screen()[POS_PLAY_AGAIN], 'X') << "the step read the banner";
    EXPECT_EQ(EventsOf(ParseSimLog(sim_->Log()), "button").size(), 1u) << "the step's click reached the game";
    EXPECT_FALSE(g_PlayFlags.AutoPlay) << "switched back on against the user's Stop";
    for (const UINT id : {IDT_PLAY, IDT_PLAY_TIME, IDT_CLOCK}) EXPECT_FALSE(d.ArmedPeriod(id)) << id;
    EXPECT_EQ(d.ArmedPeriod(IDT_WATCH_GAME), kWatchMs);
  });
}

// Holds the primary button at a point of the desktop away from every window.
class HeldButton {
 public:
  explicit HeldButton(POINT at) {
    ::SetCursorPos(at.x, at.y);
    WaitPumping(100);
    UserMouseButtons(MOUSE_LEFT_DOWN);
  }
  ~HeldButton() { UserMouseButtons(MOUSE_LEFT_UP); }
  HeldButton(const HeldButton&) = delete;
  HeldButton& operator=(const HeldButton&) = delete;
};

TEST_F(SimulatorTest, HoldingTheButtonStillStopsAutoPlayButNotWhileThePointerMoves) {
  Run([](MainDialogHarness& d) {
    Settings.PlaySpeed = 1;  // a play tick every 700 ms
    d.Command(IDC_AUTOPLAY);
    {
      // Moving 10 pixels every 100 ms: every play tick sees a move.
      const HeldButton held({300, 980});
      for (int i = 1; i <= 50; ++i) {
        ::SetCursorPos(300 + 10 * i, 980);
        WaitPumping(100);
      }
      EXPECT_TRUE(g_PlayFlags.AutoPlay);
    }
    // A play tick sees the button up, then it is held still: the run stops
    // on the first tick 3 s or more after that one (ticks come every 700 ms).
    WaitPumping(1000);
    const HeldButton held({420, 980});
    WaitPumping(2200);
    EXPECT_TRUE(g_PlayFlags.AutoPlay) << "not yet 3 s since a tick saw the button up";
    EXPECT_TRUE(PumpUntil([] { return !g_PlayFlags.AutoPlay; }, 2500));
    EXPECT_EQ(d.ArmedPeriod(IDT_WATCH_GAME), kWatchMs);
  });
}

}  // namespace
