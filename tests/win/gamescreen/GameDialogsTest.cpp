// The game's dialogs as windows of the game window's process: found by title
// in any case, and answered by a click on the button picture the setting
// chooses.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/Settings.h"
#include "res/resource.h"
#include "screen/BitmapPrimitives.h"
#include "screen/GameScreen.h"
#include "screen/InputPrimitives.h"
#include "screen/ScreenState.h"
#include "tests/win/TestWindowProcess.h"
#include "tests/win/WinTestFiles.h"
#include "tests/win/gamescreen/GamePictures.h"

namespace {

class GameDialogs : public testing::Test {
 protected:
  void SetUp() override {
    ResetScreenState();
    ResetSettings();
  }
  void TearDown() override {
    ResetScreenState();
    ResetSettings();
  }
};

struct DialogFlags {
  char playAgain, waiting, joining, missing, warning, extend;
};

DialogFlags ReadFlags(GameScreen& game) {
  return {game.IsPlayAgain(), game.IsWaitingForPlayer(), game.IsJoiningPlayer(),
          game.IsMissingPlayer(), game.IsWarning(), game.IsExtendTurnTime()};
}

std::string FlagText(const DialogFlags& f) {
  return {f.playAgain, f.waiting, f.joining, f.missing, f.warning, f.extend};
}

// The game window of the helper process: its second window, large enough to
// be the game's window (the game area itself is not on it).
const char* const kGameWindow = " --second \"Super Dominoes - Kelvadi\" 40 480 460 410";

// Takes the helper's second window as the game window.
void TakeGameWindow(GameScreen& game, const TestWindowProcess& helper) {
  ResetScreenState();
  game.FindGame();
  DWORD process = 0;
  GetWindowThreadProcessId(game.Window(), &process);
  ASSERT_EQ(process, helper.processId()) << "the helper's window is the game window";
}

TEST_F(GameDialogs, EachDialogIsSeenByItsTitleInAnyCaseWhileVisible) {
  const struct {
    const char* title;
    const char* flags;
  } rows[] = {{"Pogo - play again? - Kelvadi", "X....."}, {"Kelvadi WAITING FOR PLAYER", ".X...."},
              {"joining player (Kelvadi)", "..X..."},     {"Kelvadi Missing Player", "...X.."},
              {"Kelvadi warning!", "....X."},             {"Kelvadi: extend turn time now", ".....X"},
              {"Kelvadi notes", "......"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.title);
    TestWindowProcess dialog(std::string("--title \"") + row.title + "\" --rect 600 200 220 90" +
                             kGameWindow);
    ASSERT_NE(dialog.Window(), nullptr);
    GameScreen game;
    TakeGameWindow(game, dialog);
    EXPECT_EQ(FlagText(ReadFlags(game)), row.flags);
  }
  // Without a game window there is no game dialog.
  TestWindowProcess alone("--title \"Joining Player\" --rect 600 200 220 90");
  ASSERT_NE(alone.Window(), nullptr);
  GameScreen game;
  EXPECT_EQ(FlagText(ReadFlags(game)), "......");
}

TEST_F(GameDialogs, HiddenAndMinimisedDialogsAreNotSeen) {
  for (const char* state : {" --hidden", " --minimised"}) {
    SCOPED_TRACE(state);
    TestWindowProcess dialog(std::string("--title \"Joining Player\" --rect 600 200 220 90") + state +
                             kGameWindow);
    // The dialog exists, hidden or not; the game window was shown before it.
    ASSERT_NE(dialog.Window(false), nullptr);
    GameScreen game;
    TakeGameWindow(game, dialog);
    EXPECT_EQ(game.IsJoiningPlayer(), '.');
  }
}

// A dialog showing the button to click and another answer picture beside it.
struct AnswerCase {
  const char* title;
  void (*choose)();
  void (GameScreen::*answer)();
  WORD button;      // 0: no picture shows, nothing may be clicked
  WORD distractor;
};

void NoSetting() {}
void JoinAllow() { Settings.JoiningPlayer = true; }
void JoinDeny() { Settings.JoiningPlayer = false; }
void PlayRobot() { Settings.MissingPlayer = true; }
void Wait() { Settings.MissingPlayer = false; }
void Extend() { Settings.TimeExpired = true; }
void NoExtend() { Settings.TimeExpired = false; }

TEST_F(GameDialogs, AnswerClicksOnlyTheButtonTheSettingChooses) {
  const AnswerCase rows[] = {
      {"Play Again?", NoSetting, &GameScreen::AnswerPlayAgain, IDB_ANSWER_PLAY_AGAIN,
       IDB_ANSWER_WAITING},
      {"Waiting for Player", NoSetting, &GameScreen::AnswerWaitingForPlayer, IDB_ANSWER_WAITING,
       IDB_ANSWER_PLAY_AGAIN},
      {"Joining Player", JoinAllow, &GameScreen::AnswerJoiningPlayer, IDB_ANSWER_JOIN_ALLOW,
       IDB_ANSWER_JOIN_DENY},
      {"Joining Player", JoinDeny, &GameScreen::AnswerJoiningPlayer, IDB_ANSWER_JOIN_DENY,
       IDB_ANSWER_JOIN_ALLOW},
      {"Missing Player", PlayRobot, &GameScreen::AnswerMissingPlayer, IDB_ANSWER_PLAY_ROBOT,
       IDB_ANSWER_WAIT},
      {"Missing Player", Wait, &GameScreen::AnswerMissingPlayer, IDB_ANSWER_WAIT,
       IDB_ANSWER_PLAY_ROBOT},
      {"WARNING!", NoSetting, &GameScreen::AnswerWarning, IDB_ANSWER_WARNING, IDB_ANSWER_EXTEND},
      {"Extend Turn Time", Extend, &GameScreen::AnswerExtendTurnTime, IDB_ANSWER_EXTEND,
       IDB_ANSWER_NO_EXTEND},
      {"Extend Turn Time", NoExtend, &GameScreen::AnswerExtendTurnTime, IDB_ANSWER_NO_EXTEND,
       IDB_ANSWER_EXTEND},
      // The chosen button is not on the dialog: nothing is clicked.
      {"Joining Player", JoinAllow, &GameScreen::AnswerJoiningPlayer, 0, IDB_ANSWER_JOIN_DENY},
  };
  constexpr ColorRef kPanel = MakeColorRef(0xE4, 0xE4, 0xDC);
  constexpr int kTop = 12, kButtonLeft = 14, kDistractorLeft = 110;
  for (const AnswerCase& row : rows) {
    SCOPED_TRACE(testing::Message() << row.title << " button " << row.button);
    CxImage face, picture;
    MakeSolid(face, 200, 50, kPanel);
    if (row.button) {
      LoadPicture(row.button, picture);
      ASSERT_TRUE(picture.IsValid()) << "picture " << row.button;
      PastePicture(face, picture, kButtonLeft, kTop);
    }
    LoadPicture(row.distractor, picture);
    ASSERT_TRUE(picture.IsValid()) << "picture " << row.distractor;
    PastePicture(face, picture, kDistractorLeft, kTop);
    TempFile bmp(".bmp"), log(".log");
    WriteBmpFile(bmp.path(), face);
    TestWindowProcess dialog(std::string("--title \"") + row.title + "\" --rect 520 300 260 130 --bitmap \"" +
                             bmp.path() + "\" --log \"" + log.path() + "\"" + kGameWindow);
    const HWND window = dialog.Window();
    ASSERT_NE(window, nullptr);
    SetCursorPos(1000, 900);  // off the dialog
    ASSERT_TRUE(ShowsPicture(window, row.distractor)) << "the dialog is painted";

    row.choose();
    GameScreen game;
    TakeGameWindow(game, dialog);
    (game.*row.answer)();

    std::vector<MouseLogLine> buttons;
    WaitForMouseLog(log.path(), [&](const std::vector<MouseLogLine>& lines) {
      buttons.clear();
      for (const MouseLogLine& l : lines)
        if (l.message != "MOUSEMOVE") buttons.push_back(l);
      return buttons.size() >= 2;
    }, row.button ? 5000 : 600);
    if (!row.button) {
      EXPECT_TRUE(buttons.empty());
      continue;
    }
    const SIZE size = PictureSize(row.button);
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0].message, "LBUTTONDOWN");
    EXPECT_EQ(buttons[1].message, "LBUTTONUP");
    EXPECT_EQ(buttons[0].x, kButtonLeft + size.cx / 2);
    EXPECT_EQ(buttons[0].y, kTop + size.cy / 2);
  }
}

}  // namespace
