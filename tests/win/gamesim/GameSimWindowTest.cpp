// The simulated game as a real window: a browser window that shows exactly
// the scene its truth describes, the game's dialogs as windows of their own,
// the window states the channel asks for, the zoom reset by Ctrl+0 typed
// into it, and screenshots.
// The support first: it brings winsock2.h, which must come before windows.h.
#include "tests/win/gamesim/GameSimSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "res/resource.h"
#include "screen/InputMath.h"
#include "screen/InputPrimitives.h"
#include "screen/WindowDiscovery.h"
#include "tests/portable/gamesim/RuleReader.h"
#include "tests/win/skin/PixelReading.h"
#include "tests/win/UserMouse.h"
#include "tests/win/WinTestFiles.h"
#include "tools/art/BmpFile.h"
#include "tools/gamesim/DialogArt.h"
#include "tools/gamesim/Layout.h"
#include "tools/gamesim/Truth.h"

namespace {

using gamesim_test::RuleReader;

class GameSimWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { sim_ = new GameSim("--rect 200 100 1100 800"); }
  static void TearDownTestSuite() {
    delete sim_;
    sim_ = nullptr;
  }
  void SetUp() override {
    ASSERT_TRUE(sim_->Ready());
    window_ = sim_->Window();
    ASSERT_NE(window_, nullptr);
    ASSERT_TRUE(sim_->Ok("window 200 100 1100 800"));
    ASSERT_TRUE(sim_->Ok("position text"));
  }

  static GameSim* sim_;
  HWND window_ = nullptr;
};

GameSim* GameSimWindowTest::sim_ = nullptr;

TEST_F(GameSimWindowTest, IsABrowserWindowOfItsSizeAndTitleThatTheProgramWouldPick) {
  char name[128] = {}, title[256] = {};
  GetClassNameA(window_, name, sizeof name);
  GetWindowTextA(window_, title, sizeof title);
  EXPECT_STREQ(name, "Chrome_WidgetWin_1");
  EXPECT_STREQ(title, "Super Dominoes - Pogo.com - Chromium");
  const RECT r = Outer(window_);
  EXPECT_EQ(r.left, 200);
  EXPECT_EQ(r.top, 100);
  EXPECT_EQ(r.right - r.left, 1100);
  EXPECT_EQ(r.bottom - r.top, 800);
  // Framed as a browser is: a border all round and a caption above the page.
  const RECT client = ClientInWindow(window_);
  EXPECT_GT(client.left, 0);
  EXPECT_GT(client.top, client.left);
  EXPECT_LT(client.right, 1100);
  EXPECT_LT(client.bottom, 800);
  CandidateList candidates;
  ListCandidateWindows(candidates);
  EXPECT_NE(std::find(candidates.begin(), candidates.end(), window_), candidates.end());
}

TEST_F(GameSimWindowTest, ShowsExactlyTheSceneItsTruthDescribes) {
  for (const std::string command : {"position seed 11", "position seed 12", "position seed 13",
                                    "position text hand=665544332211006655443322110066554433 ends=6e4b "
                                    "colors=YWYY turn=1 lead=40 counts=17,21"}) {
    ASSERT_TRUE(sim_->Ok(command));
    ASSERT_TRUE(sim_->Ok("set dialogs=-"));  // dialog windows may stand over the window
    const Canvas expected = Expected(*sim_, window_);
    ASSERT_TRUE(Shows(window_, expected)) << command;
    // The rules read the window as the truth says.
    const Canvas shown = CaptureScreen(Outer(window_));
    const RuleReader read(shown);
    const GameSim::Truth truth = sim_->GetTruth();
    gamesim::Point anchor;
    ASSERT_TRUE(read.Locate(anchor)) << command;
    EXPECT_EQ(anchor, (gamesim::Point{truth.anchor.x, truth.anchor.y})) << command;
    EXPECT_EQ(read.Screen(anchor, "...", '.', '.', '.'), truth.screen) << command;
    EXPECT_EQ(read.Scores(anchor, truth.screen[POS_COUNT_ROW]), std::make_pair(truth.opponentCount, truth.boardCount));
  }
  const GameSim::Reply bad = sim_->Send("set ends=1... hand=7");
  EXPECT_FALSE(bad.ok);
  EXPECT_EQ(bad.error, "bad value in 'hand=7'");
  EXPECT_EQ(SceneOf(*sim_).ends, "6e4b") << "a bad word changes nothing";
  EXPECT_EQ(sim_->Send("fly away").error, "unknown command 'fly'");
}

// "painted" answers once the screen shows the scene, so that a capture taken
// right after it shows exactly that, dialogs and all; a hidden window never
// shows it.
TEST_F(GameSimWindowTest, PaintedAnswersOnceTheScreenShowsTheScene) {
  const struct {
    std::string command;
    int zoom;
  } rows[] = {
      {"position seed 21", 100},
      {"position seed 22", 100},
      {"set dialogs=-", 100},
      {"place 500 500", 100},
      {"position text hand=6655" + std::string(32, '.') + " ends=6.5. colors=YYY. turn=1 counts=6,11", 100},
      {"window 180 90 1000 760", 100},
      {"zoom 130", 130},
      {"zoom 100", 100},
      {"set dialogs=joining,extend", 100},
  };
  for (const auto& row : rows) {
    ASSERT_TRUE(sim_->Ok(row.command));
    const GameSim::Reply painted = sim_->Send("painted");
    ASSERT_TRUE(painted.ok) << row.command << ": " << painted.error;
    const gamesim::Scene scene = SceneOf(*sim_);
    for (const gamesim::DialogInfo& d : gamesim::Dialogs()) {
      if (scene.dialogs.count(d.dialog)) {
        EXPECT_NE(sim_->WindowTitled(d.title, 0), nullptr) << row.command << ": " << d.title;
      }
    }
    // Dialog windows may stand over the page.
    if (scene.dialogs.empty()) {
      EXPECT_EQ(CaptureClient(window_).pixels, Expected(*sim_, window_, row.zoom).pixels) << row.command;
    }
  }
  ASSERT_TRUE(sim_->Ok("set dialogs=-"));
  ASSERT_TRUE(sim_->Ok("hide"));
  const GameSim::Reply hidden = sim_->Send("painted");
  EXPECT_FALSE(hidden.ok);
  EXPECT_EQ(hidden.error, "the screen does not show the scene yet");
  ASSERT_TRUE(sim_->Ok("show"));
  EXPECT_TRUE(sim_->Ok("painted"));
}

TEST_F(GameSimWindowTest, DialogsAreWindowsWithTheirTitlesAndAnswerButtons) {
  const RECT game = Outer(window_);
  const GameSim::Truth truth = sim_->GetTruth();
  const RECT area = {game.left + truth.anchor.x + layout::kGameArea.left, game.top + truth.anchor.y - 440,
                     game.left + truth.anchor.x + 217, game.top + truth.anchor.y + 87};
  const int answers[] = {IDB_ANSWER_PLAY_AGAIN, IDB_ANSWER_WAITING, IDB_ANSWER_JOIN_ALLOW, IDB_ANSWER_JOIN_DENY,
                         IDB_ANSWER_PLAY_ROBOT, IDB_ANSWER_WAIT,    IDB_ANSWER_WARNING,   IDB_ANSWER_EXTEND,
                         IDB_ANSWER_NO_EXTEND};
  for (const gamesim::DialogInfo& d : gamesim::Dialogs()) {
    ASSERT_TRUE(sim_->Ok(std::string("dialog ") + d.name + " on"));
    HWND dialog = sim_->WindowTitled(d.title);
    ASSERT_NE(dialog, nullptr) << d.title;
    EXPECT_EQ(FindTitledWindow(d.title, false, true, false), dialog) << "found as the program finds a game dialog";
    const RECT r = Outer(dialog);
    EXPECT_TRUE(r.right - r.left < 451 || r.bottom - r.top < 401) << "never a candidate for the game window";
    RECT overlap{};
    EXPECT_FALSE(IntersectRect(&overlap, &r, &area)) << d.title << " stands clear of the game area";

    std::vector<int> shown;
    for (const gamesim::DialogButton& b : gamesim::DialogButtons(d.dialog)) shown.push_back(b.id);
    const Canvas client = gamesim::DrawDialogClient(d.dialog);
    ASSERT_TRUE(WaitFor([&] { return CaptureClient(dialog).pixels == client.pixels; })) << d.title;
    const Canvas captured = CaptureClient(dialog);
    const RuleReader read(captured);
    for (int id : answers) {
      const bool expected = std::find(shown.begin(), shown.end(), id) != shown.end();
      EXPECT_EQ(read.Find(id, 0, 0, captured.width - 1, captured.height - 1, 0), expected) << d.title << " " << id;
    }
    const int flags[] = {POS_PLAY_AGAIN, POS_WAITING_FOR_PLAYER, POS_JOINING_PLAYER, POS_MISSING_PLAYER, POS_WARNING,
                         POS_EXTEND_TURN_TIME};
    EXPECT_EQ(sim_->GetTruth().screen[static_cast<size_t>(flags[static_cast<int>(d.dialog)])], 'X') << d.title;
    ASSERT_TRUE(sim_->Ok(std::string("dialog ") + d.name + " off"));
    EXPECT_TRUE(WaitFor([&] { return sim_->WindowTitled(d.title, 0) == nullptr; })) << d.title;
  }
  EXPECT_EQ(sim_->Send("dialog nobody on").error, "no dialog 'nobody'");
}

TEST_F(GameSimWindowTest, HidesMinimisesRestoresResizesAndRaises) {
  ASSERT_TRUE(sim_->Ok("hide"));
  EXPECT_TRUE(WaitFor([&] { return !IsWindowVisible(window_); }));
  ASSERT_TRUE(sim_->Ok("show"));
  EXPECT_TRUE(WaitFor([&] { return IsWindowVisible(window_) != 0; }));
  ASSERT_TRUE(sim_->Ok("minimise"));
  EXPECT_TRUE(WaitFor([&] { return IsIconic(window_) != 0; }));
  CandidateList candidates;
  ListCandidateWindows(candidates);
  EXPECT_EQ(std::find(candidates.begin(), candidates.end(), window_), candidates.end());
  ASSERT_TRUE(sim_->Ok("restore"));
  EXPECT_TRUE(WaitFor([&] { return !IsIconic(window_); }));

  ASSERT_TRUE(sim_->Ok("window 240 130 1250 870"));
  ASSERT_TRUE(sim_->Ok("place 700 560"));
  const RECT r = Outer(window_);
  EXPECT_EQ(r.left, 240);
  EXPECT_EQ(r.right - r.left, 1250);
  EXPECT_EQ(r.bottom - r.top, 870);
  const GameSim::Truth t = sim_->GetTruth();
  EXPECT_EQ(t.window.left, 240);
  EXPECT_EQ(t.window.bottom, 130 + 870);
  EXPECT_EQ(t.anchor.x, 700);
  EXPECT_TRUE(Shows(window_, Expected(*sim_, window_))) << "painted at its new size, the game at its new place";
  EXPECT_FALSE(sim_->Ok("window 0 0 0 10"));

  ASSERT_TRUE(sim_->Ok("raise"));
  EXPECT_TRUE(WaitFor([&] { return GetForegroundWindow() == window_; }));
}

TEST_F(GameSimWindowTest, ScreenshotsAreTheWindowAsShown) {
  ASSERT_TRUE(sim_->Ok("position seed 21"));
  ASSERT_TRUE(sim_->Ok("set dialogs=-"));
  const Canvas expected = Expected(*sim_, window_);
  ASSERT_TRUE(Shows(window_, expected));
  const std::string path = CurrentFolder() + "\\kelvadi_gamesim_check.bmp";
  ASSERT_TRUE(sim_->Ok("screenshot " + path));
  HBITMAP file = static_cast<HBITMAP>(LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
  ASSERT_NE(file, nullptr);
  BITMAP info{};
  GetObjectA(file, sizeof info, &info);
  EXPECT_EQ(info.bmBitsPixel, 24);
  const Canvas saved = ReadBitmap(file);
  EXPECT_TRUE(saved.pixels == CaptureScreen(Outer(window_)).pixels) << "the outer rectangle, frame and all";
  EXPECT_TRUE(Part(saved, ClientInWindow(window_)).pixels == expected.pixels);
  DeleteObject(file);
  DeleteFileA(path.c_str());
  EXPECT_EQ(sim_->Send("screenshot Z:\\no\\such\\folder\\x.bmp").error, "cannot write Z:\\no\\such\\folder\\x.bmp");
}

// Screenshots for people, beside the other screenshots of the Windows tests
// (the build turns them into PNGs).
TEST_F(GameSimWindowTest, SavesScreenshotsOfThreePositions) {
  const struct {
    const char* name;
    std::string scene;
  } shots[] = {
      {"kelvadi_gamesim_midgame",
       "hand=6541..3322..6030..00..52......44.... side=....53 lead=40 ends=3162 colors=YYYW turn=1 counts=9,10 "
       "row=U marks=small"},
      {"kelvadi_gamesim_gameover",
       "hand=..........................12........ ends=3..6 colors=Y..Y gameover=1 tokens=145 win=1 counts=0,9 "
       "buttons=49"},
      {"kelvadi_gamesim_joining",
       "hand=6642315500..........11.............. ends=5.6. colors=Y.Y. counts=7,11 dialogs=joining"},
  };
  ASSERT_TRUE(sim_->Ok("window 100 60 1500 780"));
  ASSERT_TRUE(sim_->Ok("place 600 520"));
  for (const auto& shot : shots) {
    ASSERT_TRUE(sim_->Ok("position text " + shot.scene));
    gamesim::Scene scene;
    ASSERT_EQ(gamesim::ApplyKeys(scene, shot.scene), "");
    ASSERT_TRUE(sim_->Ok("raise"));
    for (gamesim::Dialog d : scene.dialogs) {
      HWND dialog = nullptr;
      const Canvas client = gamesim::DrawDialogClient(d);
      ASSERT_TRUE(WaitFor([&] {
        dialog = sim_->WindowTitled(gamesim::Dialogs()[static_cast<size_t>(d)].title, 0);
        return dialog && CaptureClient(dialog).pixels == client.pixels;
      }));
    }
    if (scene.dialogs.empty()) {
      ASSERT_TRUE(Shows(window_, Expected(*sim_, window_)));
    }
    EXPECT_TRUE(sim_->Ok("screenshot " + CurrentFolder() + "\\" + shot.name + ".bmp")) << shot.name;
  }
}

// Window-relative coordinates count from the outer rectangle's corner, frame
// included. The game is painted into the client area; the rules find its
// anchor where the truth says in a capture of the outer rectangle, while a
// reader that took the client area's capture by mistake finds it the client
// area's corner away; a click at a window-relative point arrives there.
// Borderless, the two captures are the same.
TEST(GameSimFrameTest, TheAnchorIsWindowRelativeWithAFrameAndWithout) {
  const struct {
    const char* args;
    bool framed;
  } modes[] = {{"", true}, {" --frameless", false}};
  for (const auto& mode : modes) {
    SCOPED_TRACE(mode.framed ? "framed" : "frameless");
    GameSim sim(std::string("--rect 150 90 1000 720") + mode.args);
    ASSERT_TRUE(sim.Ready());
    HWND window = sim.Window();
    ASSERT_NE(window, nullptr);
    const RECT outer = Outer(window), client = ClientInWindow(window);
    EXPECT_EQ(outer.right - outer.left, 1000);
    EXPECT_EQ(outer.bottom - outer.top, 720);
    const RECT whole{0, 0, 1000, 720};
    if (mode.framed) {
      EXPECT_GT(client.left, 0);
      EXPECT_GT(client.top, 0);
      EXPECT_LT(client.right, 1000);
      EXPECT_LT(client.bottom, 720);
    } else {
      EXPECT_TRUE(EqualRect(&client, &whole));
    }
    const gamesim::WindowRect page{client.left, client.top, client.right - client.left, client.bottom - client.top};
    GameSim::Truth t = sim.GetTruth();
    EXPECT_EQ((gamesim::Point{t.anchor.x, t.anchor.y}), gamesim::CentredAnchor(page)) << "started centred on the page";

    ASSERT_TRUE(sim.Ok("position text hand=6543" + std::string(32, '.') + " ends=3615 colors=YWYW turn=1 counts=4,9"));
    ASSERT_TRUE(sim.Ok("set cross=U"));
    ASSERT_TRUE(Shows(window, Expected(sim, window)));
    t = sim.GetTruth();
    const gamesim::Point truth{t.anchor.x, t.anchor.y};
    const Canvas outerCapture = CaptureScreen(outer), clientCapture = CaptureClient(window);
    const RuleReader readOuter(outerCapture), readClient(clientCapture);
    gamesim::Point found, foundInClient;
    ASSERT_TRUE(readOuter.Locate(found));
    EXPECT_EQ(found, truth);
    EXPECT_EQ(readOuter.Screen(found, "...", '.', '.', '.'), t.screen);
    ASSERT_TRUE(readClient.Locate(foundInClient));
    EXPECT_EQ(foundInClient, (gamesim::Point{truth.x - client.left, truth.y - client.top}));
    EXPECT_EQ(foundInClient == truth, !mode.framed);

    // A click at point 43, (-11, -422) from the anchor, shows the cross.
    ASSERT_TRUE(sim.Ok("raise"));
    ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == window; }));
    ASSERT_TRUE(sim.Ok("log clear"));
    const POINT point{truth.x - 11, truth.y - 422};
    SetCursorPos(outer.left + point.x, outer.top + point.y);
    Sleep(60);
    UserMouseButtons(MOUSE_LEFT_DOWN);
    Sleep(30);
    UserMouseButtons(MOUSE_LEFT_UP);
    EXPECT_TRUE(WaitFor([&] { return SceneOf(sim).cross == 'D'; }));
    const std::vector<std::string> log = sim.Log();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log[0].rfind("click " + std::to_string(point.x) + " " + std::to_string(point.y) + " left ", 0), 0u)
        << log[0];
  }
}

TEST(GameSimQuitTest, QuitIsAnsweredAndEndsTheProgram) {
  for (int i = 0; i < 3; ++i) {
    GameSim sim("--rect 300 200 800 600");
    ASSERT_TRUE(sim.Ready());
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, sim.ProcessId());
    ASSERT_NE(process, nullptr);
    EXPECT_TRUE(sim.Ok("quit")) << "the reply comes before the program ends";
    EXPECT_EQ(WaitForSingleObject(process, 5000), WAIT_OBJECT_0);
    CloseHandle(process);
  }
}

// Started zoomed, the game shows nowhere at its natural size until Ctrl+0 is
// typed into the window; the window logs the keys.
TEST(GameSimZoomTest, Ctrl0TypedIntoTheWindowResetsTheZoom) {
  GameSim sim("--rect 180 90 1000 720 --zoom 125");
  ASSERT_TRUE(sim.Ready());
  HWND window = sim.Window();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(sim.Ok("position text hand=6543" + std::string(32, '.')));
  ASSERT_TRUE(Shows(window, Expected(sim, window, 125)));
  gamesim::Point anchor;
  {
    const Canvas zoomed = CaptureScreen(Outer(window));
    EXPECT_FALSE(RuleReader(zoomed).Locate(anchor)) << "nothing at the natural size while zoomed";
  }
  ASSERT_TRUE(sim.Ok("raise"));
  ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == window; }));
  ASSERT_TRUE(sim.Ok("log clear"));
  for (const auto& [key, up] : {std::pair<WORD, bool>{VK_CONTROL, false}, {'0', false}, {'0', true}, {VK_CONTROL, true}}) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    ASSERT_EQ(SendInput(1, &input, sizeof input), 1u);
  }
  std::vector<std::string> log;
  ASSERT_TRUE(WaitFor([&] {
    log = sim.Log();
    return log.size() >= 5;
  })) << log.size();
  const char* expected[] = {"key down 17", "key down 48", "zoom 100", "key up 48", "key up 17"};
  for (size_t i = 0; i < 5; ++i) EXPECT_NE(log[i].find(expected[i]), std::string::npos) << log[i];
  EXPECT_NE(sim.Send("truth").lines.back().find("zoom 100"), std::string::npos);
  ASSERT_TRUE(Shows(window, Expected(sim, window)));
  const Canvas natural = CaptureScreen(Outer(window));
  ASSERT_TRUE(RuleReader(natural).Locate(anchor));
  EXPECT_EQ(anchor, (gamesim::Point{sim.GetTruth().anchor.x, sim.GetTruth().anchor.y}));
}

}  // namespace
