// The game's own dialogs: recognised by their window titles (and the
// play-again offer also by the banner inside the game), answered by clicking
// the button picture the settings choose.
#include <windows.h>

#include "framework/Settings.h"
#include "res/resource.h"
#include "screen/BitmapPrimitives.h"
#include "screen/GameDialogTitles.h"
#include "screen/GameScreen.h"
#include "screen/InputMath.h"
#include "screen/InputPrimitives.h"
#include "screen/PlayAgainBanner.h"
#include "screen/ScreenState.h"
#include "screen/WindowDiscovery.h"

namespace {

// A visible, not minimised top-level window of the game window's process
// whose title holds the text in any case: another program's window with
// such a title is not the game's dialog. None without a game window.
HWND FindDialog(HWND game, const char* title) {
  DWORD process = 0;
  if (!game || !GetWindowThreadProcessId(game, &process) || !process) return nullptr;
  return FindTitledWindow(title, false, true, false, process);
}

char DialogFlag(HWND game, const char* title) { return FindDialog(game, title) ? 'X' : '.'; }

// Brings the dialog forward, captures it and clicks the button picture when
// it shows exactly; a dialog that is gone or a button not found gets nothing.
void Answer(HWND game, const char* title, WORD button) {
  const HWND dialog = FindDialog(game, title);
  if (!dialog) return;
  SetForegroundWindow(dialog);
  CaptureWindow(dialog, ScreenState.CachedWindowBitmap);
  POINT centre{};
  if (FindResourceInClient(dialog, button, centre, false, false))
    ClickAt(dialog, centre, BUTTON_PRIMARY, true, 0, 0);
}

}  // namespace

char GameScreen::IsPlayAgain() {
  if (FindDialog(window_, kPlayAgainTitle)) return 'X';
  const int x = anchorX_, y = anchorY_;
  POINT banner{};
  if (!FindPlayAgainBanner(cycle_, {x - 82, y - 66, x + 216, y + 86}, banner)) return '.';
  PointTable[POS_PLAY_AGAIN] = {banner.x + 90, banner.y};
  return 'X';
}

char GameScreen::IsWaitingForPlayer() { return DialogFlag(window_, kWaitingForPlayerTitle); }
char GameScreen::IsJoiningPlayer() { return DialogFlag(window_, kJoiningPlayerTitle); }
char GameScreen::IsMissingPlayer() { return DialogFlag(window_, kMissingPlayerTitle); }
char GameScreen::IsWarning() { return DialogFlag(window_, kWarningTitle); }
char GameScreen::IsExtendTurnTime() { return DialogFlag(window_, kExtendTurnTimeTitle); }

void GameScreen::AnswerPlayAgain() { Answer(window_, kPlayAgainTitle, IDB_ANSWER_PLAY_AGAIN); }
void GameScreen::AnswerWaitingForPlayer() { Answer(window_, kWaitingForPlayerTitle, IDB_ANSWER_WAITING); }
void GameScreen::AnswerJoiningPlayer() {
  Answer(window_, kJoiningPlayerTitle, Settings.JoiningPlayer ? IDB_ANSWER_JOIN_ALLOW : IDB_ANSWER_JOIN_DENY);
}
void GameScreen::AnswerMissingPlayer() {
  Answer(window_, kMissingPlayerTitle, Settings.MissingPlayer ? IDB_ANSWER_PLAY_ROBOT : IDB_ANSWER_WAIT);
}
void GameScreen::AnswerWarning() { Answer(window_, kWarningTitle, IDB_ANSWER_WARNING); }
void GameScreen::AnswerExtendTurnTime() {
  Answer(window_, kExtendTurnTimeTitle, Settings.TimeExpired ? IDB_ANSWER_EXTEND : IDB_ANSWER_NO_EXTEND);
}
