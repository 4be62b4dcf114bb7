// The simulated game takes real input: clicks and drags synthesised with
// SendInput play a whole game against its opponent, press its buttons and
// answer its dialogs, and its log tells what arrived.
// The support first: it brings winsock2.h, which must come before windows.h.
#include "tests/win/gamesim/GameSimSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "screen/InputMath.h"
#include "screen/InputPrimitives.h"
#include "tests/portable/gamesim/ScenePlays.h"
#include "tests/win/UserMouse.h"
#include "tools/art/GameArt.h"
#include "tools/gamesim/DialogArt.h"

namespace {

// The points the program clicks and drags to, from the anchor (x, y).
POINT AtAnchor(const GameSim::Truth& t, int dx, int dy) { return {t.anchor.x + dx, t.anchor.y + dy}; }
constexpr POINT kEndPoints[4] = {{-153, -366}, {-82, -411}, {-5, -367}, {-78, -322}};
constexpr POINT kDropEnds = {-264, -64}, kDropBottom = {-264, -260};

class GameSimPlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(sim_.Ready());
    window_ = sim_.Window();
    ASSERT_NE(window_, nullptr);
    ASSERT_TRUE(sim_.Ok("raise"));
  }

  std::map<std::string, std::string> Figures() { return sim_.Figures(); }

  size_t LogSize() { return sim_.Log().size(); }

  // Waits until a log line after the first `from` lines holds the text.
  bool LoggedAfter(size_t from, const std::string& text, DWORD timeoutMs = 5000) {
    return WaitFor(
        [&] {
          const auto log = sim_.Log();
          return std::any_of(log.begin() + static_cast<long>(std::min(from, log.size())), log.end(),
                             [&](const std::string& l) { return l.find(text) != std::string::npos; });
        },
        timeoutMs);
  }

  // A click of the primary button at a window point, as the program clicks.
  void Click(HWND window, POINT at) { ASSERT_TRUE(ClickAt(window, at, 0, false, 0, 0)); }

  // A drag with the physical left button from one window point to another;
  // `during` runs while the button is held at the destination.
  void Drag(POINT from, POINT to, const std::function<void()>& during = {}) {
    const POINT a = WindowToScreen(window_, from), b = WindowToScreen(window_, to);
    SetCursorPos(a.x, a.y);
    Sleep(40);
    UserMouseButtons(MOUSE_LEFT_DOWN);
    Sleep(40);
    SetCursorPos((a.x + b.x) / 2, (a.y + b.y) / 2);
    Sleep(40);
    SetCursorPos(b.x, b.y);
    Sleep(60);
    if (during) during();
    UserMouseButtons(MOUSE_LEFT_UP);
  }

  // Plays the first legal play through the pointer; false when the game
  // answered nothing.
  bool PlayOnce() {
    const gamesim::Scene scene = SceneOf(sim_);
    const auto [target, slot] = gamesim_test::FirstLegalPlay(scene);
    EXPECT_GE(slot, 0) << "the game draws or passes for a player who cannot play";
    if (slot < 0) return false;
    const GameSim::Truth t = sim_.GetTruth();
    const size_t before = LogSize();
    if (target >= 44) Click(window_, AtAnchor(t, kEndPoints[target - 44].x, kEndPoints[target - 44].y));
    if (target == 38 || target == 40) Click(window_, AtAnchor(t, -533, target == 38 ? -321 : -244));
    const POINT from = AtAnchor(t, -346 + 40 * (slot / 2 % 9), slot / 2 < 9 ? 20 : 40);
    const POINT drop = target == 47 ? kDropBottom : kDropEnds;
    Drag(from, AtAnchor(t, drop.x, drop.y));
    return LoggedAfter(before, "play " + std::to_string(slot));
  }

  GameSim sim_{"--rect 200 80 1100 820"};
  HWND window_ = nullptr;
};

TEST_F(GameSimPlayTest, AWholeGameIsPlayedThroughSynthesisedInput) {
  ASSERT_TRUE(sim_.Ok("game new 21 delay=50 again=400 target=100"));
  for (int step = 0; step < 400; ++step) {
    const auto f = Figures();
    if (f.at("phase") == "gameover") break;
    if (f.at("phase") == "handover") {
      const size_t before = LogSize();
      Click(window_, AtAnchor(sim_.GetTruth(), -259, -63));  // point 49
      ASSERT_TRUE(LoggedAfter(before, "button 49"));
    } else if (f.at("turn") == "you") {
      ASSERT_TRUE(PlayOnce());
    }
    Sleep(60);
  }
  const auto f = Figures();
  ASSERT_EQ(f.at("phase"), "gameover");
  EXPECT_EQ(f.at("rejected"), "0");
  EXPECT_EQ(f.at("outside"), "0");
  EXPECT_EQ(f.at("games"), "1");
  const gamesim::Scene over = SceneOf(sim_);
  EXPECT_TRUE(over.gameOver);
  EXPECT_EQ(over.win, f.at("lastgame").rfind("you", 0) == 0);

  // Point 51 closes the panel; "Play Again?" follows, and its button starts the next game.
  size_t before = LogSize();
  Click(window_, AtAnchor(sim_.GetTruth(), -262, -31));
  ASSERT_TRUE(LoggedAfter(before, "button 51"));
  HWND again = sim_.WindowTitled("Play Again?");
  ASSERT_NE(again, nullptr);
  const gamesim::DialogButton yes = gamesim::DialogButtons(gamesim::Dialog::PlayAgain).front();
  POINT centre{yes.x + 9, yes.y + 4};
  ClientToScreen(again, &centre);
  const RECT r = Outer(again);
  before = LogSize();
  Click(again, {centre.x - r.left, centre.y - r.top});
  ASSERT_TRUE(LoggedAfter(before, "dialog playagain yes"));
  EXPECT_TRUE(LoggedAfter(before, "game 2 "));
  EXPECT_TRUE(WaitFor([&] { return sim_.WindowTitled("Play Again?", 0) == nullptr; }));
}

TEST_F(GameSimPlayTest, DialogButtonsCloseTheirDialogAndLogTheChoice) {
  for (const auto& [dialog, choice] : {std::pair<gamesim::Dialog, int>{gamesim::Dialog::Joining, 1},
                                       {gamesim::Dialog::Missing, 0},
                                       {gamesim::Dialog::Extend, 1},
                                       {gamesim::Dialog::Warning, 0}}) {
    const gamesim::DialogInfo& info = gamesim::Dialogs()[static_cast<size_t>(dialog)];
    ASSERT_TRUE(sim_.Ok(std::string("dialog ") + info.name + " on"));
    HWND window = sim_.WindowTitled(info.title);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(WaitFor([&] { return CaptureClient(window).pixels == gamesim::DrawDialogClient(dialog).pixels; }));
    const gamesim::DialogButton b = gamesim::DialogButtons(dialog)[static_cast<size_t>(choice)];
    const Canvas picture = DrawRecognition(b.id);
    POINT centre{b.x + picture.width / 2, b.y + picture.height / 2};
    ClientToScreen(window, &centre);
    const RECT r = Outer(window);
    const size_t before = LogSize();
    Click(window, {centre.x - r.left, centre.y - r.top});
    EXPECT_TRUE(LoggedAfter(before, std::string("dialog ") + info.name + " " + b.choice)) << info.title;
    EXPECT_TRUE(WaitFor([&] { return sim_.WindowTitled(info.title, 0) == nullptr; })) << info.title;
    EXPECT_EQ(SceneOf(sim_).dialogs.count(dialog), 0u);
  }
}

TEST_F(GameSimPlayTest, ClicksOfTheOtherButtonDuringADragAreIgnoredAndTheDropPlays) {
  ASSERT_TRUE(sim_.Ok("game new 3 first=0"));
  const GameSim::Truth t = sim_.GetTruth();
  const size_t before = LogSize();
  Drag(AtAnchor(t, -346, 20), AtAnchor(t, kDropEnds.x, kDropEnds.y), [] {
    for (int i = 0; i < 2; ++i) {
      UserMouseButtons(MOUSE_RIGHT_DOWN);
      Sleep(30);
      UserMouseButtons(MOUSE_RIGHT_UP);
      Sleep(60);
    }
  });
  ASSERT_TRUE(LoggedAfter(before, "play 0 lead accepted"));
  const auto log = sim_.Log();
  EXPECT_EQ(std::count_if(log.begin() + static_cast<long>(before), log.end(),
                          [](const std::string& l) { return l.rfind("ignored ", 0) == 0 && l.find(" right ") != std::string::npos; }),
            2);
  EXPECT_TRUE(std::any_of(log.begin() + static_cast<long>(before), log.end(),
                          [](const std::string& l) { return l.rfind("drag ", 0) == 0 && l.find(" left ") != std::string::npos; }));
}

TEST_F(GameSimPlayTest, GameButtonsAndTheCrossPointAnswerTheProgramsClicks) {
  ASSERT_TRUE(sim_.Ok("game new 3 first=1 delay=60000"));
  ASSERT_TRUE(sim_.Ok("set cross=U"));
  const GameSim::Truth t = sim_.GetTruth();
  size_t before = LogSize();
  Click(window_, AtAnchor(t, -11, -422));  // point 43
  ASSERT_TRUE(LoggedAfter(before, "cross shown"));
  EXPECT_EQ(SceneOf(sim_).cross, 'D');
  // Each game button where the program clicks it: 50, 56, 61.
  const std::pair<int, POINT> buttons[] = {{50, {-265, -76}}, {56, {-261, -50}}, {61, {-264, -114}}};
  for (const auto& [button, point] : buttons) {
    ASSERT_TRUE(sim_.Ok("game button " + std::to_string(button) + " on"));
    before = LogSize();
    Click(window_, AtAnchor(t, point.x, point.y));
    EXPECT_TRUE(LoggedAfter(before, "button " + std::to_string(button))) << button;
    EXPECT_EQ(SceneOf(sim_).buttons.count(button), 0u) << button;
  }
}

}  // namespace
