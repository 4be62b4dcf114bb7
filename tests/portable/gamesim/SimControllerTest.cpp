// The control channel's commands without a window: what each one changes,
// what it answers, and the window operations it asks for; and the
// simulator's command line.
#include <gtest/gtest.h>

#include "tests/portable/gamesim/FakeSimWindow.h"
#include "tools/gamesim/SimController.h"
#include "tools/gamesim/SimOptions.h"

namespace gamesim {
namespace {

class SimControllerTest : public ::testing::Test {
 protected:
  FakeWindow window;
  SimController sim{window, {600, 500}, 100};
};

TEST_F(SimControllerTest, RepliesEndWithALineHoldingADot) {
  EXPECT_EQ(sim.Handle("ping").Text(), "ok\n.\n");
  EXPECT_EQ(sim.Handle("scene").Text().rfind("ok\nhand=", 0), 0u);
  EXPECT_EQ(sim.Handle("jump").Text(), "error unknown command 'jump'\n.\n");
  EXPECT_TRUE(sim.Handle("ping\r").ok) << "a CR before the LF is ignored";
}

TEST_F(SimControllerTest, TruthDescribesTheSceneTheAnchorAndTheWindow) {
  ASSERT_TRUE(sim.Handle("position text hand=64" + std::string(34, '.') + " turn=1 counts=6,15 gameover=1 tokens=20")
                  .ok);
  ASSERT_TRUE(sim.Handle("place 640 510").ok);
  const Reply truth = sim.Handle("truth");
  ASSERT_TRUE(truth.ok);
  const std::vector<std::string> expected = {
      "screen 64" + std::string(40, '.') + "DD....X" + std::string(17, '.') + "64" + std::string(34, '.'),
      "scores 6 15",
      "handtiles 1",
      "scorenumber 20",
      "win 0",
      "anchor 640 510",
      "window 10 20 1024 768",
      "zoom 100"};
  EXPECT_EQ(truth.lines, expected);
}

TEST_F(SimControllerTest, CommandsChangeTheStateAndAskTheWindowToFollow) {
  ASSERT_TRUE(sim.Handle("set ends=5... colors=Y...").ok);
  EXPECT_EQ(sim.GetScene().ends, "5...");
  ASSERT_TRUE(sim.Handle("dialog joining on").ok);
  ASSERT_TRUE(sim.Handle("dialog warning on").ok);
  ASSERT_TRUE(sim.Handle("dialog joining off").ok);
  EXPECT_EQ(sim.GetScene().dialogs, std::set<Dialog>{Dialog::Warning});
  ASSERT_TRUE(sim.Handle("zoom 150").ok);
  EXPECT_EQ(sim.Zoom(), 150);
  ASSERT_TRUE(sim.Handle("window 5 6 900 700").ok);
  EXPECT_EQ(window.rect.width, 900);
  ASSERT_TRUE(sim.Handle("position seed 4").ok);
  EXPECT_EQ(window.changes, 7);
  for (const char* show : {"show", "hide", "minimise", "restore", "raise"}) ASSERT_TRUE(sim.Handle(show).ok);
  EXPECT_EQ(window.shows, (std::vector<ShowCommand>{ShowCommand::Show, ShowCommand::Hide, ShowCommand::Minimise,
                                                    ShowCommand::Restore, ShowCommand::Raise}));
  ASSERT_TRUE(sim.Handle("screenshot /tmp/shot one.bmp").ok);
  ASSERT_TRUE(sim.Handle("screenshot C:\\shots\\two.bmp").ok);
  EXPECT_EQ(window.shots, (std::vector<std::string>{"Z:\\tmp\\shot one.bmp", "C:\\shots\\two.bmp"}));
  EXPECT_EQ(sim.Handle("screenshot /disk/full.bmp").error, "cannot write /disk/full.bmp");
  ASSERT_TRUE(sim.Handle("quit").ok);
  EXPECT_TRUE(window.quit);
}

TEST_F(SimControllerTest, ASeedPlacesTheGameInsideTheWindowItHas) {
  window.rect = {0, 0, 1920, 1200};
  ASSERT_TRUE(sim.Handle("position seed 9").ok);
  const Point wide = sim.Anchor();
  window.rect = {0, 0, 1024, 768};
  ASSERT_TRUE(sim.Handle("position seed 9").ok);
  EXPECT_NE(sim.Anchor(), wide);
  EXPECT_LE(sim.Anchor().x + 230, 1024);
}

TEST_F(SimControllerTest, ASeedPlacesTheGameInTheClientAreaInsideTheFrame) {
  // A framed window whose client area just holds the game area and the
  // banner's search region below it: one place only, inside the frame.
  window.border = 8;
  window.caption = 23;
  window.rect = {10, 20, 781 + 16, 531 + 31 + 8};
  for (const char* seed : {"position seed 9", "position seed 10"}) {
    ASSERT_TRUE(sim.Handle(seed).ok);
    EXPECT_EQ(sim.Anchor(), (Point{8 + 550, 31 + 440})) << seed;
  }
}

TEST_F(SimControllerTest, BadCommandsChangeNothing) {
  ASSERT_TRUE(sim.Handle("set ends=12..").ok);
  const int changes = window.changes;
  const struct {
    const char* line;
    const char* error;
  } cases[] = {
      {"position", "usage: position seed S | position text KEY=VALUE ..."},
      {"position seed -3", "usage: position seed S"},
      {"position seed 3 4", "usage: position seed S"},
      {"position text ends=9...", "bad value in 'ends=9...'"},
      {"set ends=1... side=5", "bad value in 'side=5'"},
      {"place 10", "usage: place X Y"},
      {"place 10 y", "usage: place X Y"},
      {"window 0 0 800", "usage: window X Y W H"},
      {"window 0 0 -5 600", "usage: window X Y W H"},
      {"zoom 0", "usage: zoom PCT (10-500)"},
      {"zoom 501", "usage: zoom PCT (10-500)"},
      {"dialog joining", "usage: dialog NAME on|off"},
      {"dialog joining on now", "usage: dialog NAME on|off"},
      {"dialog lobby on", "no dialog 'lobby'"},
      {"log everything", "usage: log [clear]"},
      {"screenshot", "usage: screenshot PATH"},
      {"popup", "usage: popup X Y W H [topmost] | popup off"},
      {"popup 10 20 300", "usage: popup X Y W H [topmost] | popup off"},
      {"popup 10 20 300 0", "usage: popup X Y W H [topmost] | popup off"},
      {"popup 10 20 300 200 always", "usage: popup X Y W H [topmost] | popup off"},
      {"popup topmost", "usage: popup X Y W H [topmost] | popup off"},
      {"popup off now", "usage: popup X Y W H [topmost] | popup off"},
  };
  for (const auto& c : cases) {
    const Reply reply = sim.Handle(c.line);
    EXPECT_FALSE(reply.ok) << c.line;
    EXPECT_EQ(reply.error, c.error) << c.line;
  }
  EXPECT_EQ(sim.GetScene().ends, "12..");
  EXPECT_EQ(sim.Anchor(), (Point{600, 500}));
  EXPECT_EQ(sim.Zoom(), 100);
  EXPECT_EQ(window.changes, changes);
  EXPECT_TRUE(window.shots.empty());
  EXPECT_TRUE(window.popups.empty());
}

TEST_F(SimControllerTest, APopupOpensWhereAskedPlainOrAlwaysOnTopClosesAndLogsItsInput) {
  ASSERT_TRUE(sim.Handle("popup 100 -20 300 200").ok);
  ASSERT_TRUE(sim.Handle("popup 5 6 70 80 topmost").ok);
  ASSERT_TRUE(sim.Handle("popup off").ok);
  ASSERT_EQ(window.popups.size(), 3u);
  ASSERT_TRUE(window.popups[0].has_value());
  EXPECT_EQ(window.popups[0]->rect.x, 100);
  EXPECT_EQ(window.popups[0]->rect.y, -20);
  EXPECT_EQ(window.popups[0]->rect.width, 300);
  EXPECT_EQ(window.popups[0]->rect.height, 200);
  EXPECT_FALSE(window.popups[0]->topmost);
  ASSERT_TRUE(window.popups[1].has_value());
  EXPECT_EQ(window.popups[1]->rect.width, 70);
  EXPECT_TRUE(window.popups[1]->topmost);
  EXPECT_FALSE(window.popups[2].has_value());
  sim.PopupInput("press left 120 30", 77);
  EXPECT_EQ(sim.Handle("log").lines, std::vector<std::string>{"popup press left 120 30 77"});
}

TEST_F(SimControllerTest, KeysAreLoggedAndCtrl0ResetsTheZoom) {
  ASSERT_TRUE(sim.Handle("zoom 125").ok);
  sim.Key(true, 48, 5);  // 0 without Ctrl
  sim.Key(false, 48, 6);
  EXPECT_EQ(sim.Zoom(), 125);
  sim.Key(true, 17, 10);
  sim.Key(true, 48, 12);
  sim.Key(false, 48, 20);
  sim.Key(false, 17, 21);
  EXPECT_EQ(sim.Zoom(), 100);
  EXPECT_EQ(sim.Handle("log").lines,
            (std::vector<std::string>{"key down 48 5", "key up 48 6", "key down 17 10", "key down 48 12", "zoom 100 12",
                                      "key up 48 20", "key up 17 21"}));
  ASSERT_TRUE(sim.Handle("log clear").ok);
  EXPECT_TRUE(sim.Handle("log").lines.empty());
}

TEST(SimOptionsTest, ReadsTheCommandLine) {
  SimOptions o;
  ASSERT_EQ(ParseOptions({"--port-file", "C:\\p.port", "--rect", "1", "2", "800", "600", "--anchor", "560", "470",
                          "--zoom", "125", "--class", "IEFrame", "--title", "A game", "--lifetime", "60",
                          "--frameless"},
                         o),
            "");
  EXPECT_TRUE(o.frameless);
  EXPECT_EQ(o.portFile, "C:\\p.port");
  EXPECT_EQ(o.rect.height, 600);
  EXPECT_TRUE(o.anchorGiven);
  EXPECT_EQ(o.anchor, (Point{560, 470}));
  EXPECT_EQ(o.zoom, 125);
  EXPECT_EQ(o.className, "IEFrame");
  EXPECT_EQ(o.title, "A game");
  EXPECT_EQ(o.lifetimeSeconds, 60);

  SimOptions defaults;
  ASSERT_EQ(ParseOptions({"--port-file", "p"}, defaults), "");
  EXPECT_EQ(defaults.className, "Chrome_WidgetWin_1");
  EXPECT_EQ(defaults.rect.width, 1024);
  EXPECT_FALSE(defaults.anchorGiven);
  EXPECT_FALSE(defaults.frameless) << "framed unless asked";

  const std::pair<std::vector<std::string>, std::string> bad[] = {
      {{}, "--port-file is required"},
      {{"--port-file"}, "bad value for --port-file"},
      {{"--port-file", "p", "--rect", "1", "2", "3"}, "bad value for --rect"},
      {{"--port-file", "p", "--rect", "1", "2", "0", "5"}, "bad value for --rect"},
      {{"--port-file", "p", "--zoom", "5"}, "bad value for --zoom"},
      {{"--port-file", "p", "--lifetime", "x"}, "bad value for --lifetime"},
      {{"--port-file", "p", "--class", ""}, "bad value for --class"},
      {{"--port-file", "p", "--fast"}, "unknown option '--fast'"},
  };
  for (const auto& [words, error] : bad) {
    SimOptions options;
    EXPECT_EQ(ParseOptions(words, options), error);
  }
}

}  // namespace
}  // namespace gamesim
