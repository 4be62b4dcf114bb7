// Finding the simulated game: the search walk, the found state, the banner
// path, the windows that are not the game, the zoom reset and the held
// button.
#include "tests/win/gamescreen_sim/SimulatedGame.h"

#include <memory>

#include "engine/PlayFlags.h"
#include "framework/Settings.h"
#include "screen/InputMath.h"
#include "screen/InputPrimitives.h"
#include "screen/LocationRules.h"
#include "tests/win/TestWindowProcess.h"
#include "tools/gamesim/Layout.h"
#include "tests/win/UserMouse.h"
#include "tools/readcheck/SimLog.h"

namespace {

class Location : public SimulatedGame {
 protected:
  // A scene with the anchor at (x, y) of the window; the window stands where
  // every place read around an anchor in any of its parts lies on the screen.
  void ShowAt(int x, int y, const std::string& scene = "") {
    ASSERT_TRUE(Send("window 300 240 1024 768"));
    ASSERT_TRUE(Send("position text " + scene));
    ASSERT_TRUE(Send("place " + std::to_string(x) + " " + std::to_string(y)));
    Settle();
  }
  bool AnchorIsTheTruth(const GameScreen& game) {
    const POINT truth = Truth().anchor;
    return game.Anchor().x == truth.x && game.Anchor().y == truth.y;
  }
  // The window's page (its client area), window-relative, right and bottom
  // exclusive.
  RECT Page() const {
    RECT client{}, outer{};
    GetClientRect(window_, &client);
    GetWindowRect(window_, &outer);
    POINT corner{0, 0};
    ClientToScreen(window_, &corner);
    const LONG x = corner.x - outer.left, y = corner.y - outer.top;
    return {x, y, x + client.right, y + client.bottom};
  }
  // Whether the simulated game logged exactly one click, at that point of
  // the window.
  void ExpectOneClickAt(POINT point) {
    const std::vector<SimEvent> clicks = EventsOf(LogWith("click"), "click");
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].Number(0), point.x) << clicks[0].line;
    EXPECT_EQ(clicks[0].Number(1), point.y) << clicks[0].line;
  }
};

// The 1024 x 768 window's parts: anchors that only one search region holds.
TEST_F(Location, FoundFromEveryRegionAfterTheCallsTheWalkNeeds) {
  const struct {
    int region, x, y;
  } rows[] = {
      {1, 256, 192}, {2, 768, 192}, {3, 256, 576},
      {4, 768, 576}, {5, 512, 192}, {6, 256, 384},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << "region " << row.region);
    ShowAt(row.x, row.y);
    ResetScreenState();
    GameScreen game;
    EXPECT_EQ(Locate(game), row.region);
    EXPECT_EQ(ScreenState.SearchRegion, row.region);
    EXPECT_TRUE(AnchorIsTheTruth(game));
    EXPECT_EQ(game.Window(), window_);
  }
}

TEST_F(Location, FoundGameStaysFoundCallAfterCallAndFollowsSmallMoves) {
  ShowAt(600, 450);
  GameScreen game;
  ASSERT_GT(Locate(game), 0);
  for (int call = 0; call < 20; ++call) {
    ASSERT_TRUE(game.FindGame()) << "call " << call;
    EXPECT_EQ(ScreenState.SearchRegion, SEARCH_REGION_BOX);
  }
  EXPECT_EQ(ScreenState.CachedGameWindow, window_);
  // Within the 50 x 50 box around the last match, the next call finds it.
  ASSERT_TRUE(Send("place 620 430"));
  Settle();
  EXPECT_TRUE(game.FindGame());
  EXPECT_TRUE(AnchorIsTheTruth(game));
  // Further away it is lost, then found again from the quarters.
  ASSERT_TRUE(Send("place 300 200"));
  Settle();
  EXPECT_FALSE(game.FindGame());
  EXPECT_FALSE(game.IsFound());
  EXPECT_EQ(Locate(game), 1);
  EXPECT_TRUE(AnchorIsTheTruth(game));
}

TEST_F(Location, ResizeSearchesFromTheQuartersAgain) {
  ShowAt(768, 576);  // lower right quarter only
  GameScreen game;
  ASSERT_EQ(Locate(game), 4);
  ASSERT_TRUE(game.FindGame());
  ASSERT_TRUE(Send("window 40 40 1025 768"));
  Settle();
  EXPECT_EQ(Locate(game), 4);
  EXPECT_EQ(ScreenState.SearchRegion, 4);
}

TEST_F(Location, BannerGivesTheAnchorAndTheLeftThirdRule) {
  const std::string banner = "gameover=1 tokens=20 banner=1";
  const struct {
    int x;
    bool leftThird;
  } rows[] = {{300, true}, {340, true}, {341, false}, {700, false}};  // 1024 / 3 = 341
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << "x " << row.x);
    ShowAt(row.x, 500, banner);
    ResetScreenState();
    GameScreen game;
    ASSERT_GT(Locate(game), 0);
    EXPECT_TRUE(AnchorIsTheTruth(game));
    EXPECT_EQ(ScreenState.GameInLeftThird, row.leftThird);
    EXPECT_EQ(ScreenState.MatchTolerance, 0);
    // Found through the banner, it is found again through it.
    EXPECT_TRUE(game.FindGame());
  }
  // The plain anchor never sets the rule.
  ShowAt(300, 500);
  ResetScreenState();
  GameScreen game;
  ASSERT_GT(Locate(game), 0);
  EXPECT_FALSE(ScreenState.GameInLeftThird);
}

TEST_F(Location, BannerFailingACheckFallsBackToThePlainAnchor) {
  for (const char* decoy : {"nodark", "noorange"}) {
    SCOPED_TRACE(decoy);
    ShowAt(300, 500, std::string("decoy=") + decoy);
    ResetScreenState();
    GameScreen game;
    ASSERT_GT(Locate(game), 0);
    EXPECT_TRUE(AnchorIsTheTruth(game));
    EXPECT_FALSE(ScreenState.GameInLeftThird);
    EXPECT_EQ(ScreenState.MatchTolerance, 0);
  }
}

TEST_F(Location, NotFoundWhenTheWindowCannotBeTheGame) {
  ShowAt(600, 450);
  const struct {
    const char* name;
    const char* command;
  } rows[] = {
      {"minimised", "minimise"},
      {"hidden", "hide"},
      {"too small", "window 40 40 450 768"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    ResetScreenState();
    ASSERT_TRUE(Send(row.command));
    WaitPumping(100);
    GameScreen game;
    EXPECT_EQ(Locate(game), 0);
    EXPECT_EQ(game.ReadScreen(), BlankScreenString);
    ASSERT_TRUE(Send("restore"));
    ASSERT_TRUE(Send("show"));
    ASSERT_TRUE(Send("window 40 40 1024 768"));
    ASSERT_TRUE(Send("raise"));
    Settle();
  }
  // The program's own window is never the game.
  ResetScreenState();
  ScreenState.MainWindow = window_;
  GameScreen own;
  EXPECT_EQ(Locate(own), 0);
  EXPECT_NE(own.Window(), window_);

  // A game already found and cached is lost when its window goes.
  GameScreen game;
  ResetScreenState();
  ASSERT_GT(Locate(game), 0);
  ASSERT_TRUE(game.FindGame());
  ASSERT_TRUE(Send("minimise"));
  WaitPumping(100);
  EXPECT_FALSE(game.FindGame());
  ASSERT_TRUE(Send("restore"));
}

TEST_F(Location, CoveredBeforeItIsCachedTheGameIsNotFound) {
  ShowAt(600, 450);
  GameScreen game;
  ASSERT_GT(Locate(game), 0);  // found, not yet confirmed by the anchor's window
  const RECT truth = Truth().window;
  const int x = truth.left + 600 - 100, y = truth.top + 450 - 100;
  // A window too small to be a candidate, over the anchor.
  TestWindowProcess cover("--title \"Kelvadi cover\" --rect " + std::to_string(x) + " " +
                          std::to_string(y) + " 200 200");
  ASSERT_NE(cover.Window(), nullptr);
  WaitPumping(200);
  EXPECT_FALSE(game.FindGame());
  EXPECT_EQ(ScreenState.CachedGameWindow, nullptr);
  for (int call = 0; call < 7; ++call) EXPECT_FALSE(game.FindGame());
  cover.End();
  Settle();
  EXPECT_GT(Locate(game), 0);
}

TEST_F(Location, HeldPrimaryButtonChangesNothing) {
  ShowAt(600, 450, "hand=" + SceneHand({"65", "43"}) + " ends=3.4. colors=Y.Y. turn=1");
  GameScreen game;
  ASSERT_GT(Locate(game), 0);
  const std::string first = game.ReadScreen();
  ASSERT_EQ(first.size(), 102u);
  const RECT truth = Truth().window;
  // Presses where nothing takes the click: the desktop beside the game window.
  const auto hold = [&] {
    SetCursorPos(truth.right + 100, truth.bottom + 100);
    WaitPumping(100);
    UserMouseButtons(MOUSE_LEFT_DOWN);
    WaitPumping(50);
  };
  struct Release {
    ~Release() { UserMouseButtons(MOUSE_LEFT_UP); }
  } release;

  // Held at the call after the first reading: no hand was saved yet.
  hold();
  ASSERT_TRUE(IsMouseButtonDown(BUTTON_PRIMARY));
  const std::string heldFirst = game.ReadScreen();
  EXPECT_EQ(heldFirst, std::string(36, '.') + first.substr(36));
  UserMouseButtons(MOUSE_LEFT_UP);
  WaitPumping(50);

  game.ReadScreen();
  const std::string before = game.ReadScreen();
  const HGDIOBJ capture = ScreenState.CachedWindowBitmap.GetSafeHandle();
  ASSERT_TRUE(Send("set hand=" + SceneHand({"11"})));
  ASSERT_TRUE(Send("place 300 200"));
  Settle();
  hold();
  ASSERT_TRUE(IsMouseButtonDown(BUTTON_PRIMARY));
  EXPECT_TRUE(game.FindGame());
  EXPECT_EQ(ScreenState.CachedWindowBitmap.GetSafeHandle(), capture) << "no new capture";
  EXPECT_EQ(game.ReadScreen(), before) << "the saved hand, the rest from the same capture";
}

// Ctrl+0 reaches a browser game window once, 3 s after it became the game
// window, at a call made while it is in the foreground; other classes never
// get it.
std::vector<SimEvent> Keys(GameSim& sim) { return EventsOf(ParseSimLog(sim.Log()), "key"); }

TEST_F(Location, ZoomResetOnceAfterThreeSecondsForABrowserOnly) {
  ShowAt(600, 450);
  ASSERT_TRUE(Send("zoom 150"));
  Settle();
  GameScreen game;
  const DWORD start = GetTickCount();
  bool found = false;
  DWORD foundAfter = 0;
  // Calls go on for 5 s (Ctrl+0 must come once only) and, on a busy machine,
  // until the simulator has redrawn the game at 100 % and it is found.
  for (DWORD now = 0; now < 5000 || (!found && now < 30000); now = GetTickCount() - start) {
    if (game.FindGame() && !found) {
      found = true;
      foundAfter = GetTickCount() - start;
    }
    WaitPumping(50);
  }
  EXPECT_TRUE(found) << "the game drawn at 100 % again after Ctrl+0";
  EXPECT_GE(foundAfter, 3000u);
  const std::vector<SimEvent> keys = Keys(Sim());
  ASSERT_EQ(keys.size(), 4u) << "Ctrl down, 0 down, 0 up, Ctrl up, once";
  const char* expected[] = {"down 17", "down 48", "up 48", "up 17"};
  for (size_t i = 0; i < 4; ++i)
    EXPECT_EQ(keys[i].words[0] + " " + keys[i].words[1], expected[i]) << keys[i].line;

  // Another class: never a key.
  GameSim other("--rect 60 60 1024 768 --class KelvadiNotABrowser --zoom 150");
  ASSERT_TRUE(other.Ready());
  ASSERT_TRUE(other.Ok("raise"));
  ResetScreenState();
  GameScreen second;
  for (const DWORD begin = GetTickCount(); GetTickCount() - begin < 4000;) {
    EXPECT_FALSE(second.FindGame());
    WaitPumping(50);
  }
  EXPECT_FALSE(ScreenState.ZoomResetPending) << "the reset was due and passed";
  EXPECT_TRUE(Keys(other).empty());
}

// A 1024 x 768 window flush with each edge of the screen, the game's felt
// against its page's edge on that side: found where it is, read as the
// simulator shows it, and a click on its place nearest that edge reaches it
// there.
TEST_F(Location, AGameAgainstEachEdgeOfTheScreenIsFoundAndClickedThere) {
  const int width = GetSystemMetrics(SM_CXVIRTUALSCREEN), height = GetSystemMetrics(SM_CYVIRTUALSCREEN);
  const RECT page = Page();
  const layout::Box felt = layout::kGameArea;
  // The anchor with the felt against the page's left, right, top or bottom
  // edge, or centred on the page.
  const int againstLeft = page.left - felt.left, againstRight = page.right - 1 - felt.right;
  const int againstTop = page.top - felt.top, againstBottom = page.bottom - 1 - felt.bottom;
  const int middleX = page.left + (page.right - page.left - felt.Width()) / 2 - felt.left;
  const int middleY = page.top + (page.bottom - page.top - felt.Height()) / 2 - felt.top;
  const struct {
    const char* edge;
    int windowX, windowY;
    int anchorX, anchorY;
    int clicked;  // the point clicked: the game's place nearest that edge
  } rows[] = {
      {"left", 0, 200, againstLeft, middleY, POS_SIDE_TILE_UPPER},
      {"right", width - 1024, 200, againstRight, middleY, POS_END_RIGHT},
      {"top", 400, 0, middleX, againstTop, POS_ENDS_VIEW},
      {"bottom", 400, height - 768, middleX, againstBottom, 2 * 9},  // hand slot 9, lower row
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.edge);
    ASSERT_TRUE(Send("window " + std::to_string(row.windowX) + " " + std::to_string(row.windowY) +
                     " 1024 768"));
    ASSERT_TRUE(Send("position text hand=" + SceneHand({"65", "43", "..", "..", "..", "..", "..",
                                                         "..", "..", "21"}) +
                     " side=..34.. ends=3.4. cross=U counts=7,7"));
    ASSERT_TRUE(Send("place " + std::to_string(row.anchorX) + " " + std::to_string(row.anchorY)));
    ASSERT_TRUE(Send("raise"));
    Settle();
    ResetScreenState();
    GameScreen game;
    ASSERT_GT(Locate(game), 0);
    EXPECT_TRUE(AnchorIsTheTruth(game));
    EXPECT_EQ(game.ReadScreen(), Truth().screen);
    ASSERT_TRUE(Send("log clear"));
    const POINT point = game.Point(row.clicked);
    EXPECT_TRUE(ClickAt(window_, point, BUTTON_PRIMARY, true, 0, 0));
    ExpectOneClickAt(point);
  }
}

// A browser on the right half of the screen, the game against its page's
// right edge: found, and a move played on it.
TEST_F(Location, AGameAgainstTheRightEdgeOfABrowserOnTheRightHalfIsPlayed) {
  Settings.PlaySpeed = 1;
  g_PlayFlags.AutoPlay = true;
  const int width = GetSystemMetrics(SM_CXVIRTUALSCREEN), height = GetSystemMetrics(SM_CYVIRTUALSCREEN);
  ASSERT_TRUE(Send("window " + std::to_string(width / 2) + " 0 " + std::to_string(width - width / 2) +
                   " " + std::to_string(height - 40)));
  const RECT page = Page();
  ASSERT_TRUE(Send("position text hand=" + SceneHand({"65", "43"}) +
                   " ends=3.4. colors=Y.Y. turn=1 counts=7,7"));
  ASSERT_TRUE(Send("place " + std::to_string(page.right - 1 - layout::kGameArea.right) + " " +
                   std::to_string(page.top + 500)));
  ASSERT_TRUE(Send("raise"));
  Settle();
  ResetScreenState();
  GameScreen game;
  ASSERT_GT(Locate(game), 0);
  EXPECT_TRUE(AnchorIsTheTruth(game));
  ASSERT_EQ(game.ReadScreen(), Truth().screen);
  ASSERT_TRUE(Send("log clear"));
  ASSERT_TRUE(game.PlayMoves({POS_END_RIGHT, 2}));  // 4-3 on the 4 at the right end
  EXPECT_TRUE(game.MovesPlayed());
  const std::vector<SimEvent> plays = EventsOf(LogWith("play"), "play");
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_TRUE(plays[0].Has("accepted")) << plays[0].line;
}

// A decoy banner beside the game, its checks' boxes past the screen's right
// edge, the game's own places on the screen: nothing past the edge passes
// for the banner's dark band, so the game is found at its own anchor and no
// banner is read.
TEST_F(Location, ADecoyBannerWhoseChecksLiePastTheEdgeIsRefused) {
  const int width = GetSystemMetrics(SM_CXVIRTUALSCREEN);
  ASSERT_TRUE(Send("position text decoy=nodark"));
  const POINT anchor = Truth().anchor;
  // The anchor 60 pixels from the edge: of the dark box beside the decoy
  // (anchor + 50 to + 155) eleven columns are on the screen.
  ASSERT_TRUE(Send("window " + std::to_string(width - 61 - anchor.x) + " 200 1024 768"));
  ASSERT_TRUE(Send("raise"));
  Settle();
  ResetScreenState();
  GameScreen game;
  ASSERT_GT(Locate(game), 0);
  EXPECT_TRUE(AnchorIsTheTruth(game));
  EXPECT_EQ(game.ReadScreen()[POS_PLAY_AGAIN], '.');
}

}  // namespace
