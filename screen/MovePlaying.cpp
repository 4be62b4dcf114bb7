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
  // A list chosen from a capture that showed another window over the game,
  // or a game covered since, is not played: the next step reads it again.
  InputRefusal StartRefusal() override {
    return ListStartRefusal(game_.IsFound(), IsMouseButtonDown(BUTTON_PRIMARY),
                            game_.CaptureCover().kind != CoverKind::None || game_.IsCovered());
  }
  InputRefusal PlacesRefusal(const std::vector<MovePlace>& places) override {
    std::vector<POINT> points;
    for (const MovePlace& place : places)
      points.push_back(WindowToScreen(game_.Window(), place.dropTarget ? game_.DropTarget(place.index)
                                                                      : game_.Point(place.index)));
    return InputRefusalAt(game_.Window(), points);
  }
  InputRefusal Drag(int slot, int dropTarget) override {
    DragInfo drag;
    drag.from = game_.Point(slot);
    drag.to = game_.DropTarget(dropTarget);
    drag.rightButton = false;
    drag.restoreCursor = true;
    drag.check = check_;
    drag.restoreDelay = 20;
    InputRefusal refused = InputRefusal::None;
    return DragTile(game_.Window(), drag, &refused) ? InputRefusal::None : refused;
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
  InputRefusal Click(int point) override {
    InputRefusal refused = InputRefusal::None;
    return ClickAtEx(game_.Window(), game_.Point(point), BUTTON_PRIMARY, true, false, 0, 0, &refused)
               ? InputRefusal::None
               : refused;
  }

 private:
  GameScreen& game_;
  ScreenRegion check_;
};

}  // namespace

bool GameScreen::PlayMoves(const MoveList& moves) {
  GameMoves actions(*this, {anchorX_ - 414, anchorY_ - 270, anchorX_ - 115, anchorY_ - 71});
  const MoveListOutcome outcome = PlayMoveList(moves, actions);
  movesPlayed_ = outcome.played;
  movesRefusal_ = outcome.refused;
  return true;
}
