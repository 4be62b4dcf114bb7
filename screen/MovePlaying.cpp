// Playing a MoveList on the game: clicks, tile drags and dialog answers with
// the waits between them.
#include <windows.h>

#include "screen/GameScreen.h"
#include "screen/InputMath.h"
#include "screen/InputPrimitives.h"
#include "screen/MoveSequence.h"

namespace {

class GameMoves : public MoveActions {
 public:
  GameMoves(GameScreen& game, const ScreenRegion& check) : game_(game), check_(check) {}

  void WaitPumping(unsigned milliseconds) override { ::WaitPumping(milliseconds); }
  bool OnGame(const std::vector<MovePlace>& places) override {
    std::vector<POINT> points;
    for (const MovePlace& place : places)
      points.push_back(WindowToScreen(game_.Window(), place.dropTarget ? game_.DropTarget(place.index)
                                                                      : game_.Point(place.index)));
    refused_ = InputRefusalAt(game_.Window(), points);
    return refused_ == InputRefusal::None;
  }
  bool Drag(int slot, int dropTarget) override {
    DragInfo drag;
    drag.from = game_.Point(slot);
    drag.to = game_.DropTarget(dropTarget);
    drag.rightButton = false;
    drag.restoreCursor = true;
    drag.check = check_;
    drag.restoreDelay = 20;
    return DragTile(game_.Window(), drag, &refused_);
  }
  void AnswerDialog(int code) override {
    switch (code) {
      case POS_PLAY_AGAIN: game_.AnswerPlayAgain(); break;
      case POS_WAITING_FOR_PLAYER: game_.AnswerWaitingForPlayer(); break;
      case POS_JOINING_PLAYER: game_.AnswerJoiningPlayer(); break;
      case POS_MISSING_PLAYER: game_.AnswerMissingPlayer(); break;
      case POS_WARNING: game_.AnswerWarning(); break;
      case POS_EXTEND_TURN_TIME: game_.AnswerExtendTurnTime(); break;
      default: break;
    }
  }
  bool Click(int point) override {
    return ClickAtEx(game_.Window(), game_.Point(point), BUTTON_PRIMARY, true, false, 0, 0, &refused_);
  }

  // Why the guard refused the input that ended the list; None while none was.
  InputRefusal Refused() const { return refused_; }

 private:
  GameScreen& game_;
  ScreenRegion check_;
  InputRefusal refused_ = InputRefusal::None;
};

}  // namespace

bool GameScreen::PlayMoves(const MoveList& moves) {
  movesPlayed_ = moves.empty();
  movesRefusal_ = InputRefusal::None;
  if (!IsFound() || IsMouseButtonDown(BUTTON_PRIMARY) || moves.empty()) return true;
  // A list chosen from a capture that showed another window over the game,
  // or a game covered since: nothing is played, and the next step reads the
  // game again.
  if (captureCover_.kind != CoverKind::None || IsCovered()) {
    movesRefusal_ = InputRefusal::Covered;
    return true;
  }
  GameMoves actions(*this, {anchorX_ - 414, anchorY_ - 270, anchorX_ - 115, anchorY_ - 71});
  movesPlayed_ = PlayMoveList(moves, actions);
  if (!movesPlayed_) movesRefusal_ = actions.Refused();
  return true;
}
