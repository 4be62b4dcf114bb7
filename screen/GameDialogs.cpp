// The game's own dialogs: recognised by their window titles (and the
// play-again offer also by the banner inside the game), answered by clicking
// the button picture the settings choose.
#include <windows.h>

#include "framework/Settings.h"
#include "res/resource.h"
#include "screen/BitmapPrimitives.h"
#include "screen/GameScreen.h"
#include "screen/InputMath.h"
#include "screen/InputPrimitives.h"
#include "screen/PlayAgainBanner.h"
#include "screen/ScreenState.h"
#include "screen/WindowDiscovery.h"

namespace {

constexpr const char* kPlayAgain = "Play Again?";
constexpr const char* kWaitingForPlayer = "Waiting for Player";
constexpr const char* kJoiningPlayer = "Joining Player";
constexpr const char* kMissingPlayer = "Missing Player";
constexpr const char* kWarning = "WARNING!";
constexpr const char* kExtendTurnTime = "Extend Turn Time";

// A visible, not minimised top-level window whose title holds the text in
// any case.
HWND FindDialog(const char* title) { return FindTitledWindow(title, false, true, false); }

char DialogFlag(const char* title) { return FindDialog(title) ? 'X' : '.'; }

// Brings the dialog forward, captures it and clicks the button picture when
// it shows exactly; a dialog that is gone or a button not found gets nothing.
void Answer(const char* title, WORD button) {
  const HWND dialog = FindDialog(title);
  if (!dialog) return;
  SetForegroundWindow(dialog);
  CaptureWindow(dialog, ScreenState.CachedWindowBitmap);
  POINT centre{};
  if (FindResourceInClient(dialog, button, centre, false, false))
    ClickAt(dialog, centre, BUTTON_PRIMARY, true, 0, 0);
}

}  // namespace

char GameScreen::IsPlayAgain() {
  if (FindDialog(kPlayAgain)) return 'X';
  const int x = anchorX_, y = anchorY_;
  POINT banner{};
  if (!FindPlayAgainBanner(cycle_, {x - 82, y - 66, x + 216, y + 86}, banner)) return '.';
  PointTable[POS_PLAY_AGAIN] = {banner.x + 90, banner.y};
  return 'X';
}

char GameScreen::IsWaitingForPlayer() { return DialogFlag(kWaitingForPlayer); }
char GameScreen::IsJoiningPlayer() { return DialogFlag(kJoiningPlayer); }
char GameScreen::IsMissingPlayer() { return DialogFlag(kMissingPlayer); }
char GameScreen::IsWarning() { return DialogFlag(kWarning); }
char GameScreen::IsExtendTurnTime() { return DialogFlag(kExtendTurnTime); }

void GameScreen::AnswerPlayAgain() { Answer(kPlayAgain, IDB_ANSWER_PLAY_AGAIN); }
void GameScreen::AnswerWaitingForPlayer() { Answer(kWaitingForPlayer, IDB_ANSWER_WAITING); }
void GameScreen::AnswerJoiningPlayer() {
  Answer(kJoiningPlayer, Settings.JoiningPlayer ? IDB_ANSWER_JOIN_ALLOW : IDB_ANSWER_JOIN_DENY);
}
void GameScreen::AnswerMissingPlayer() {
  Answer(kMissingPlayer, Settings.MissingPlayer ? IDB_ANSWER_PLAY_ROBOT : IDB_ANSWER_WAIT);
}
void GameScreen::AnswerWarning() { Answer(kWarning, IDB_ANSWER_WARNING); }
void GameScreen::AnswerExtendTurnTime() {
  Answer(kExtendTurnTime, Settings.TimeExpired ? IDB_ANSWER_EXTEND : IDB_ANSWER_NO_EXTEND);
}
