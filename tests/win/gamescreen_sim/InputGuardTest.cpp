// Synthesised input reaches the simulated game and nothing else: windows over
// the places a move aims at (the program's own included), windows of other
// programs titled like the game's dialogs, a browser window without the game,
// and the game partly past the screen's edges.
#include "tests/win/gamescreen_sim/SimulatedGame.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "screen/CoverRule.h"
#include "screen/InputMath.h"
#include "screen/InputPrimitives.h"
#include "screen/LocationRules.h"
#include "screen/WindowDiscovery.h"
#include "tests/win/PumpUntil.h"
#include "tests/win/TestWindowProcess.h"
#include "tests/win/WinTestFiles.h"
#include "tools/game/EnginePlayer.h"
#include "tools/readcheck/SimLog.h"

namespace {

// A window of this process, as the program's own window is, counting the
// mouse buttons it receives.
class OwnWindow {
 public:
  OwnWindow(const RECT& r, bool topmost) {
    static const ATOM kClass = [] {
      WNDCLASSA wc{};
      wc.lpfnWndProc = Proc;
      wc.hInstance = GetModuleHandleA(nullptr);
      wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
      wc.lpszClassName = "KelvadiOwnCover";
      return RegisterClassA(&wc);
    }();
    window_ = CreateWindowExA(topmost ? WS_EX_TOPMOST : 0, MAKEINTATOM(kClass), "Kelvadi own",
                              WS_POPUP | WS_VISIBLE, r.left, r.top, r.right - r.left,
                              r.bottom - r.top, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    WaitPumping(100);
  }
  ~OwnWindow() { DestroyWindow(window_); }
  OwnWindow(const OwnWindow&) = delete;
  OwnWindow& operator=(const OwnWindow&) = delete;

  HWND Window() const { return window_; }
  // In front, holding the mouse as a button of the program's window does for
  // its hover look while the pointer rests on it.
  void HoldMouse() {
    SetForegroundWindow(window_);
    WaitPumping(100);
    SetCapture(window_);
  }
  int Buttons() {
    WaitPumping(100);  // what the system queued for it arrives
    return buttons_;
  }

 private:
  static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg >= WM_LBUTTONDOWN && msg <= WM_MBUTTONDBLCLK) {
      if (auto* self = reinterpret_cast<OwnWindow*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA)))
        ++self->buttons_;
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
  }
  HWND window_ = nullptr;
  int buttons_ = 0;
};

// A window of another program over a screen rectangle, logging what it receives.
class OtherWindow {
 public:
  OtherWindow(const RECT& r, bool topmost, const std::string& extra = "")
      : process_("--title \"Kelvadi cover\" --color 884422 --rect " + std::to_string(r.left) + " " +
                 std::to_string(r.top) + " " + std::to_string(r.right - r.left) + " " +
                 std::to_string(r.bottom - r.top) + " --log \"" + log_.path() + "\"" +
                 (topmost ? " --topmost" : "") + extra) {}
  HWND Window() const { return process_.Window(); }
  // The button and key messages it logged once `ms` have passed.
  std::vector<std::string> Received(DWORD ms = 300) const {
    WaitPumping(ms);
    std::vector<std::string> got;
    for (const MouseLogLine& l : ReadMouseLog(log_.path()))
      if (l.message != "MOUSEMOVE") got.push_back(l.message + " " + std::to_string(l.x));
    return got;
  }
  void End() { process_.End(); }

 private:
  TempFile log_{".log"};
  TestWindowProcess process_;
};

RECT Around(POINT p, int halfWidth, int halfHeight) {
  return {p.x - halfWidth, p.y - halfHeight, p.x + halfWidth, p.y + halfHeight};
}

class InputGuard : public SimulatedGame {
 protected:
  void SetUp() override {
    SimulatedGame::SetUp();
    Settings.PlaySpeed = 1;
    g_PlayFlags.AutoPlay = true;
  }
  POINT OnScreen(POINT windowPoint) const { return WindowToScreen(window_, windowPoint); }

  GameScreen game_;
};

// The opponent's lead lies beside the empty board at place 38; the tile in
// slot 0 fits it: the move is {38, 0}, a click on point 38 and a drag.
const std::string kLoneAt38 =
    "position text hand=" + SceneHand({"45", "11"}) + " side=..34.. centre=210 turn=1 counts=6,0";

TEST_F(InputGuard, APlayAt38UnderAnotherWindowReachesOnlyTheGame) {
  // Nothing is played while a window lies over the game or lay over it at
  // the capture. Raising the game can move another program's window (whether
  // it may push back the one in front the system decides: it may keep the
  // one the user works in); a window always on top stays over the game, and
  // the program's own windows are for the user to move: neither is fought.
  const struct {
    const char* name;
    bool own, topmost;
    CoverKind kind;
  } rows[] = {
      {"the program's own window", true, false, CoverKind::Own},
      {"the program's own window, always on top", true, true, CoverKind::Own},
      {"another program's window", false, false, CoverKind::Other},
      {"another program's window, always on top", false, true, CoverKind::Topmost},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    ASSERT_TRUE(Send(kLoneAt38));
    ASSERT_TRUE(Send("raise"));
    Settle();
    ResetScreenState();
    ASSERT_GT(Locate(game_), 0);
    ASSERT_EQ(game_.ReadScreen().substr(POS_SIDE_TILE_UPPER, 2), "34");
    ASSERT_EQ(game_.CaptureCover(), Cover{});
    ASSERT_TRUE(Send("log clear"));
    const RECT cover = Around(OnScreen(game_.Point(POS_SIDE_TILE_UPPER)), 60, 30);
    std::unique_ptr<OwnWindow> own;
    std::unique_ptr<OtherWindow> other;
    if (row.own) {
      own = std::make_unique<OwnWindow>(cover, row.topmost);
    } else {
      other = std::make_unique<OtherWindow>(cover, row.topmost);
      ASSERT_NE(other->Window(), nullptr);
      SetForegroundWindow(other->Window());
    }
    const HWND coverWindow = own ? own->Window() : other->Window();
    const auto coverButtons = [&] { return own ? own->Buttons() : static_cast<int>(other->Received().size()); };

    // The window came after the capture: looked at again before playing,
    // the game is covered now, and nothing is played.
    ASSERT_TRUE(PumpUntil([&] { return game_.IsCovered(); }, 2000));
    EXPECT_EQ(game_.CurrentCover().kind, row.kind);
    EXPECT_EQ(game_.CurrentCover().window, reinterpret_cast<std::uintptr_t>(coverWindow));
    ASSERT_TRUE(game_.PlayMoves({POS_SIDE_TILE_UPPER, 0}));
    EXPECT_FALSE(game_.MovesPlayed());
    EXPECT_EQ(game_.MovesRefusal(), InputRefusal::Covered);
    EXPECT_EQ(coverButtons(), 0);
    EXPECT_TRUE(EventsOf(Log(), "click").empty());

    // The next capture is covered; the game is raised only for a cover
    // that raising can move, as the play loop does.
    game_.ReadScreen();
    EXPECT_EQ(game_.CaptureCover().kind, row.kind);
    std::uintptr_t raisedFor = 0;
    if (RaiseForCover(game_.CaptureCover(), raisedFor)) game_.Raise();
    const bool raised = PumpUntil([&] { return !game_.IsCovered(); }, 2000);
    if (row.kind != CoverKind::Other) {
      EXPECT_FALSE(raised) << "the game was raised";
    }
    // Chosen from the covered capture: nothing, whether the game came
    // forward since or not.
    ASSERT_TRUE(game_.PlayMoves({POS_SIDE_TILE_UPPER, 0}));
    EXPECT_FALSE(game_.MovesPlayed());
    EXPECT_EQ(coverButtons(), 0) << "no click on the window over point 38";
    EXPECT_TRUE(EventsOf(Log(), "click").empty());

    // Once the game shows (the window moved off, if it could not be
    // raised over), the next capture is played on the game.
    if (!raised) {
      if (own) own.reset();
      if (other) other->End();
      ASSERT_TRUE(PumpUntil([&] { return !game_.IsCovered(); }, 3000));
    }
    game_.ReadScreen();
    EXPECT_EQ(game_.CaptureCover(), Cover{});
    ASSERT_TRUE(game_.PlayMoves({POS_SIDE_TILE_UPPER, 0}));
    EXPECT_TRUE(game_.MovesPlayed());
    const std::vector<SimEvent> plays = EventsOf(LogWith("play"), "play");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_TRUE(plays[0].Has("accepted")) << plays[0].line;
    if (other) {
      EXPECT_TRUE(other->Received().empty()) << "input to the window that was over point 38";
    }
  }
}

std::function<void()> g_arrive;
void CALLBACK Arrive(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  g_arrive();
}

// A window comes over the game's point while the list is under way: the
// input aimed at it is not sent, and the list ends there.
TEST_F(InputGuard, AWindowArrivingDuringTheListGetsNoInput) {
  ASSERT_TRUE(Send(kLoneAt38));
  Settle();
  ASSERT_GT(Locate(game_), 0);
  ASSERT_EQ(game_.ReadScreen().substr(POS_SIDE_TILE_UPPER, 2), "34");
  ASSERT_TRUE(Send("log clear"));
  // During the pause after the click, an always-on-top window covers the hand.
  const RECT cover = Around(OnScreen(game_.Point(0)), 60, 30);
  std::unique_ptr<OtherWindow> other;
  g_arrive = [&] {
    other = std::make_unique<OtherWindow>(cover, true);
    other->Window();  // shown before the drag begins
  };
  ASSERT_NE(SetTimer(nullptr, 0, 200, Arrive), 0u);
  ASSERT_TRUE(game_.PlayMoves({POS_SIDE_TILE_UPPER, 0}));
  EXPECT_FALSE(game_.MovesPlayed());
  EXPECT_EQ(game_.MovesRefusal(), InputRefusal::Covered) << "the drag's press";
  ASSERT_TRUE(other);
  EXPECT_TRUE(other->Received().empty());
  const std::vector<SimEvent> log = Log();
  EXPECT_EQ(EventsOf(log, "select").size(), 1u) << "the click before it came";
  EXPECT_TRUE(EventsOf(log, "drag").empty());
  EXPECT_TRUE(EventsOf(log, "play").empty());
}

// The game lost (its area moved where the search cannot follow it), then
// its window moved and the game found again, while the program's own window
// is in front holding the mouse for a button's hover look, as after a click
// on it: the move is played on the game once the game is in front, its
// click not taken by the program's window, and no play is rejected.
TEST_F(InputGuard, TheFirstMoveAfterTheGameCameBackIsPlayedOnTheGame) {
  ASSERT_TRUE(Send("position text hand=" + SceneHand({"65", "43"}) + " ends=3.4. colors=Y.Y. turn=1 counts=7,7"));
  Settle();
  ASSERT_GT(Locate(game_), 0);
  const POINT anchor = game_.Anchor();
  ASSERT_TRUE(Send("place 300 200"));
  Settle();
  EXPECT_FALSE(game_.FindGame());
  ASSERT_TRUE(Send("window 60 40 1024 768"));
  ASSERT_TRUE(Send("place " + std::to_string(anchor.x) + " " + std::to_string(anchor.y)));
  Settle();
  ASSERT_GT(Locate(game_), 0);
  ASSERT_EQ(game_.ReadScreen().substr(POS_END_LEFT, 4), "3.4.");
  ASSERT_TRUE(Send("log clear"));

  OwnWindow own({1300, 900, 1500, 1000}, false);
  own.HoldMouse();
  ASSERT_EQ(GetCapture(), own.Window());
  // The game is not covered, but while the program's window holds the
  // mouse no input is sent; the play loop brings back to the front a game
  // that merely lost the focus, and then the move is played.
  EXPECT_FALSE(game_.IsCovered());
  ASSERT_TRUE(game_.PlayMoves({POS_END_RIGHT, 2}));
  EXPECT_FALSE(game_.MovesPlayed());
  EXPECT_EQ(game_.MovesRefusal(), InputRefusal::MouseCaptured);
  EXPECT_TRUE(EventsOf(Log(), "select").empty());
  game_.Activate();
  ASSERT_TRUE(PumpUntil([&] { return game_.IsForeground(); }, 2000));
  ASSERT_TRUE(game_.PlayMoves({POS_END_RIGHT, 2}));
  EXPECT_TRUE(game_.MovesPlayed());
  EXPECT_EQ(game_.MovesRefusal(), InputRefusal::None);
  const std::vector<SimEvent> log = LogWith("play");
  const std::vector<SimEvent> plays = EventsOf(log, "play");
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_TRUE(plays[0].Has("accepted")) << plays[0].line;
  EXPECT_EQ(EventsOf(log, "select").size(), 1u);
  EXPECT_EQ(own.Buttons(), 0) << "the click went to the program's own window";
  ReleaseCapture();
}

// Windows come over the ends and over the hand, again and again, while a
// whole game is played as the play loop plays it: they get no input, and the
// game ends with every play accepted.
TEST_F(InputGuard, CoveringWindowsOverTheEndsAndTheHandGetNoInputAndTheGameEnds) {
  ASSERT_TRUE(Send("game new 5 delay=0 target=60"));
  Settle();
  ASSERT_GT(Locate(game_), 0);
  // Over the ends, the button that shows them (43) and the mark that says
  // whether they show, so that the ends read as hidden; and over the hand.
  const POINT a = OnScreen(game_.Anchor());
  const RECT endsArea{a.x - 180, a.y - 440, a.x + 30, a.y - 290}, handArea{a.x - 370, a.y + 8, a.x, a.y + 52};
  std::unique_ptr<OtherWindow> overEnds, overHand;
  std::vector<std::string> received;
  const auto takeCovers = [&] {
    for (auto* cover : {&overEnds, &overHand})
      if (*cover) {
        for (const std::string& r : (*cover)->Received(0)) received.push_back(r);
        cover->reset();
      }
  };
  game::EnginePlayer memory;
  Engine engine;
  bool over = false;
  int steps = 0, arrivals = 0, covered = 0, raises = 0;
  std::uintptr_t raisedFor = 0;
  for (const DWORD start = GetTickCount(); !over && GetTickCount() - start < 300000; ++steps) {
    // Every fourth step the windows come (back) over the game, for the
    // first forty steps.
    if (steps < 40 && steps % 4 == 0) {
      takeCovers();
      overEnds = std::make_unique<OtherWindow>(endsArea, false);
      overHand = std::make_unique<OtherWindow>(handArea, false);
      ASSERT_NE(overEnds->Window(), nullptr);
      ASSERT_NE(overHand->Window(), nullptr);
      SetForegroundWindow(overHand->Window());
      ++arrivals;
    }
    if (steps == 40) takeCovers();
    const GameReading reading = ReadGame(game_);
    // As the play loop does: a covered reading goes nowhere, and the game
    // is raised once for each new cover.
    const Cover cover = game_.CaptureCover();
    if (RaiseForCover(cover, raisedFor)) {
      game_.Raise();
      ++raises;
    }
    if (cover.kind != CoverKind::None || reading.screen.size() != SCREENSTRING_LENGTH) {
      covered += cover.kind != CoverKind::None;
      WaitPumping(100);
      continue;
    }
    memory.Observe(reading.screen);
    over = reading.screen[POS_GAME_OVER] == 'X';
    g_PlayFlags.AutoPlay = true;
    const EngineState before = g_EngineState;
    const MoveList moves =
        engine.GetBestMove(reading.screen, reading.opponentCount, reading.boardCount);
    if (!over && !moves.empty()) {
      game_.PlayMoves(moves);
      if (!game_.MovesPlayed()) {  // the move is not taken as made, as in the play loop
        g_EngineState.LastMoveTarget = before.LastMoveTarget;
        g_EngineState.LastMoveSlot = before.LastMoveSlot;
        g_EngineState.PassedPips = before.PassedPips;
      }
    } else {
      WaitPumping(100);
    }
  }
  takeCovers();
  ASSERT_TRUE(over) << "no game ended within five minutes";
  EXPECT_GE(arrivals, 3) << "the windows came over the game during it";
  EXPECT_GE(covered, 1) << "a reading was taken under them";
  // Each arrival brings two windows, each a new cover at most once.
  EXPECT_LE(raises, 2 * arrivals) << "raised at every step, not once for each new cover";
  EXPECT_TRUE(received.empty()) << received.front();
  const std::map<std::string, std::string> figures = Sim().Figures();
  EXPECT_EQ(figures.at("games"), "1");
  EXPECT_EQ(figures.at("rejected"), "0");
  EXPECT_EQ(figures.at("outside"), "0");
}

// Another program's windows titled with each dialog's name are not the
// game's dialogs: not read, not answered, and given no input.
TEST_F(InputGuard, AnotherProgramsWindowTitledLikeADialogIsNotTheGames) {
  const struct {
    int code;
    const char* title;
  } rows[] = {
      {POS_PLAY_AGAIN, "notes - Play Again?.txt"},
      {POS_WAITING_FOR_PLAYER, "notes - Waiting for Player.txt"},
      {POS_JOINING_PLAYER, "notes - joining player.txt"},
      {POS_MISSING_PLAYER, "notes - Missing Player.txt"},
      {POS_WARNING, "notes - Warning! read me.txt"},
      {POS_EXTEND_TURN_TIME, "notes - Extend Turn Time.txt"},
  };
  ASSERT_TRUE(Send("position text hand=" + SceneHand({"65", "43"}) + " ends=3.4. turn=0 counts=7,7"));
  Settle();
  for (const auto& row : rows) {
    SCOPED_TRACE(row.title);
    OtherWindow notes({1200, 100, 1500, 300}, false,
                      std::string(" --second \"") + row.title + "\" 1200 400 300 200");
    ASSERT_NE(notes.Window(), nullptr);
    ResetScreenState();
    ASSERT_TRUE(Send("raise"));
    ASSERT_GT(Locate(game_), 0);
    const std::string screen = game_.ReadScreen();
    EXPECT_EQ(screen[row.code], '.');
    ASSERT_TRUE(Send("log clear"));
    ASSERT_TRUE(game_.PlayMoves({row.code}));
    EXPECT_TRUE(notes.Received().empty());
    EXPECT_NE(GetForegroundWindow(), FindTitledWindow(row.title, false, true, false));
  }
}

// A browser window without the game stays in front for five seconds: the
// zoom reset is due, but it gets no key.
TEST_F(InputGuard, ABrowserWindowWithoutTheGameGetsNoKey) {
  OtherWindow editor({200, 150, 900, 750}, false, " --class Chrome_WidgetWin_1");
  ASSERT_NE(editor.Window(), nullptr);
  SetForegroundWindow(editor.Window());
  ResetScreenState();
  GameScreen game;
  bool due = false;
  for (const DWORD start = GetTickCount(); GetTickCount() - start < 5000; WaitPumping(50)) {
    EXPECT_FALSE(game.FindGame());
    due = due || ScreenState.ZoomResetPending;
  }
  EXPECT_TRUE(due);
  EXPECT_FALSE(ScreenState.ZoomResetPending) << "the reset was due and passed";
  EXPECT_EQ(GetForegroundWindow(), editor.Window());
  EXPECT_TRUE(editor.Received().empty()) << editor.Received().front();
}

// Edge's frame window of this process titled for the game, with its
// "Microsoft Edge" content window, recording the keys it gets. Reading the
// content's title is a message to it (the window is this process's), and
// only the zoom reset reads it, after the frame's other facts and just
// before its last look at the foreground: `beforeKeys` runs there, once.
class OwnBrowser {
 public:
  explicit OwnBrowser(const RECT& r) {
    static const ATOM kClass = [] {
      WNDCLASSA wc{};
      wc.lpfnWndProc = Proc;
      wc.hInstance = GetModuleHandleA(nullptr);
      wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
      wc.lpszClassName = "ApplicationFrameWindow";
      return RegisterClassA(&wc);
    }();
    window_ = CreateWindowExA(0, MAKEINTATOM(kClass), "Dominoes - Kelvadi test browser",
                              WS_OVERLAPPEDWINDOW | WS_VISIBLE, r.left, r.top, r.right - r.left,
                              r.bottom - r.top, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    content_ = CreateWindowExA(0, MAKEINTATOM(kClass), "Microsoft Edge", WS_CHILD | WS_VISIBLE, 0, 0,
                               r.right - r.left, r.bottom - r.top, window_, nullptr,
                               GetModuleHandleA(nullptr), nullptr);
    SetWindowLongPtrA(content_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  }
  ~OwnBrowser() { DestroyWindow(window_); }
  OwnBrowser(const OwnBrowser&) = delete;
  OwnBrowser& operator=(const OwnBrowser&) = delete;

  HWND Window() const { return window_; }
  std::function<void()> beforeKeys;
  std::vector<std::string> keys;
  // How many times the zoom reset looked at the frame's content.
  int resetLooks = 0;

 private:
  static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<OwnBrowser*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    if (self && msg == WM_GETTEXT && hwnd == self->content_ && self->resetLooks++ == 0 && self->beforeKeys)
      self->beforeKeys();
    if (self && (msg == WM_KEYDOWN || msg == WM_KEYUP))
      self->keys.push_back((msg == WM_KEYDOWN ? "down " : "up ") + std::to_string(wParam));
    return DefWindowProcA(hwnd, msg, wParam, lParam);
  }
  HWND window_ = nullptr;
  HWND content_ = nullptr;
};

// The zoom reset is due for the game's browser in front, and another window
// comes to the front after the reset looked at the browser, just before the
// keys: it gets no key, and neither does the browser; the reset stays due
// and is made once the browser is in front again. Left in front, the
// browser gets the keys at once.
TEST_F(InputGuard, AWindowComingToTheFrontJustBeforeTheZoomKeysGetsNone) {
  const std::vector<std::string> zoomKeys{"down 17", "down 48", "up 48", "up 17"};
  for (const bool arrives : {false, true}) {
    SCOPED_TRACE(arrives ? "another window comes to the front" : "the browser stays in front");
    OtherWindow other({1100, 100, 1500, 400}, false);
    ASSERT_NE(other.Window(), nullptr);
    OwnBrowser browser({200, 150, 900, 750});
    SetForegroundWindow(browser.Window());
    ASSERT_TRUE(PumpUntil([&] { return GetForegroundWindow() == browser.Window(); }));
    bool cameForward = false;
    if (arrives)
      browser.beforeKeys = [&] {
        for (const DWORD start = GetTickCount(); !cameForward && GetTickCount() - start < 3000; Sleep(20)) {
          SetForegroundWindow(other.Window());
          cameForward = GetForegroundWindow() == other.Window();
        }
      };
    ResetScreenState();
    GameScreen game;
    const auto findUntil = [&](const std::function<bool()>& done) {
      for (const DWORD start = GetTickCount(); GetTickCount() - start < 30000 && !done(); WaitPumping(50))
        EXPECT_FALSE(game.FindGame());
      return done();
    };
    ASSERT_TRUE(findUntil([&] { return browser.resetLooks > 0; })) << "the reset was never due";
    if (arrives) {
      ASSERT_TRUE(cameForward) << "the other window came to the front just before the keys";
      // Looked at for a while with the other window in front: still due.
      for (int i = 0; i < 10; ++i, WaitPumping(50)) EXPECT_FALSE(game.FindGame());
      EXPECT_TRUE(ScreenState.ZoomResetPending) << "a reset lost to the foreground is tried again";
      EXPECT_EQ(browser.resetLooks, 1) << "not tried while another window is in front";
      const std::vector<std::string> otherGot = other.Received();
      EXPECT_TRUE(otherGot.empty()) << otherGot.front();
      EXPECT_TRUE(browser.keys.empty()) << browser.keys.front();
      SetForegroundWindow(browser.Window());
      ASSERT_TRUE(PumpUntil([&] { return GetForegroundWindow() == browser.Window(); }));
    }
    ASSERT_TRUE(findUntil([&] { return !ScreenState.ZoomResetPending; })) << "the reset was made";
    EXPECT_EQ(browser.resetLooks, arrives ? 2 : 1);
    const std::vector<std::string> otherGot = other.Received();  // the keys have arrived meanwhile
    EXPECT_TRUE(otherGot.empty()) << otherGot.front();
    EXPECT_EQ(browser.keys, zoomKeys);
  }
}

// The game window partly past each edge of the screen: the game is not
// found and nothing is read; a click that the guarded primitives are asked
// to make on the game's place past the edge reaches nothing (the pointer
// cannot go there, and the game at the screen's edge must not get it),
// while a click on its place still on the screen reaches the game.
TEST_F(InputGuard, AGameAreaPartlyPastTheScreensEdgeIsNotFound) {
  const int width = GetSystemMetrics(SM_CXVIRTUALSCREEN), height = GetSystemMetrics(SM_CYVIRTUALSCREEN);
  ASSERT_TRUE(Send("position text hand=" + SceneHand({"65", "43"}) +
                   " cross=U ends=3.4. buttons=49,50,56,61 turn=0 counts=7,7 decoy=nodark"));
  Settle();
  ASSERT_GT(Locate(game_), 0);
  const POINT anchor = game_.Anchor();  // window-relative, the same wherever the window goes
  // Where the window's corner puts the extent's edge `past` pixels beyond
  // the screen's edge.
  const auto left = [&](int past) { return -past - anchor.x - GAME_EXTENT.left; };
  const auto top = [&](int past) { return -past - anchor.y - GAME_EXTENT.top; };
  const auto right = [&](int past) { return width - 1 + past - anchor.x - GAME_EXTENT.right; };
  const auto bottom = [&](int past) { return height - 1 + past - anchor.y - GAME_EXTENT.bottom; };
  // The extent's places on its four sides, window-relative.
  const POINT leftmost{anchor.x + GAME_EXTENT.left, anchor.y};
  const POINT rightmost{anchor.x + GAME_EXTENT.right, anchor.y};
  const POINT topmost{anchor.x, anchor.y + GAME_EXTENT.top};
  const POINT lowest{anchor.x, anchor.y + GAME_EXTENT.bottom};
  const struct {
    const char* edge;
    int x, y;           // the window's top-left corner
    POINT past, shown;  // a place of the game past the edge, and one on the screen
  } rows[] = {
      {"1 past the left", left(1), 40, leftmost, rightmost},
      {"150 past the left", left(150), 40, leftmost, rightmost},
      {"1 past the top", 40, top(1), topmost, lowest},
      {"150 past the top", 40, top(150), topmost, lowest},
      {"1 past the right", right(1), 40, rightmost, leftmost},
      {"150 past the right", right(150), 40, rightmost, leftmost},
      {"1 past the bottom", 40, bottom(1), lowest, topmost},
      {"40 past the bottom", 40, bottom(40), lowest, topmost},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.edge);
    ASSERT_TRUE(Send("window " + std::to_string(row.x) + " " + std::to_string(row.y) + " 1024 768"));
    ASSERT_TRUE(Send("raise"));
    Settle();
    ResetScreenState();
    GameScreen game;
    EXPECT_EQ(Locate(game), 0);
    EXPECT_EQ(game.ReadScreen(), BlankScreenString);

    const POINT past = OnScreen(row.past), shown = OnScreen(row.shown);
    ASSERT_TRUE(past.x < 0 || past.y < 0 || past.x >= width || past.y >= height) << past.x << "," << past.y;
    ASSERT_TRUE(shown.x >= 0 && shown.y >= 0 && shown.x < width && shown.y < height);
    ASSERT_TRUE(Send("log clear"));
    EXPECT_FALSE(ClickAt(window_, row.past, BUTTON_PRIMARY, true, 0, 0));
    WaitPumping(300);
    std::vector<SimEvent> log = Log();
    EXPECT_TRUE(EventsOf(log, "click").empty()) << EventsOf(log, "click")[0].line;
    EXPECT_TRUE(EventsOf(log, "drag").empty());
    // Seen: the same primitive on the game's place on the screen.
    EXPECT_TRUE(ClickAt(window_, row.shown, BUTTON_PRIMARY, true, 0, 0));
    const std::vector<SimEvent> clicks = EventsOf(LogWith("click"), "click");
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].Number(0), row.shown.x) << clicks[0].line;
    EXPECT_EQ(clicks[0].Number(1), row.shown.y) << clicks[0].line;
  }
}

}  // namespace
