#include "screen/DragSequence.h"

#include <cstdlib>

#include "screen/InputMath.h"

namespace {

int HalfwayFrom(int from, int to) {
  const int half = std::abs(to - from) / 2;
  return to > from ? from + half : from - half;
}

bool UserTookPointer(DragPoint now, DragPoint rest) {
  return std::abs(now.x - rest.x) > USER_MOVE_LIMIT || std::abs(now.y - rest.y) > USER_MOVE_LIMIT;
}

bool Found(DropCheck check) { return check.dx > 0 && check.dy > 0; }

// One phase: at most three passes of a pumped wait, a look and a click of
// the other button; ends early when the user takes the pointer or a look
// finds something.
struct Phase {
  unsigned wait;
  DropCheck (DragActions::*locate)();
  unsigned afterClick;
};

DropCheck RunPhase(DragActions& actions, const Phase& phase, DragPoint rest,
                   ButtonFlags other) {
  DropCheck result;
  for (int pass = 0; pass < 3; ++pass) {
    actions.WaitPumping(phase.wait);
    if (UserTookPointer(actions.Cursor(), rest)) break;
    if (pass == 0) result = (actions.*phase.locate)();
    if (Found(result)) break;
    actions.Sleep(50);
    if (actions.PressButtons(other.down) == InputRefusal::None) {
      actions.Sleep(50);
      actions.ReleaseButtons(other.up);
    }
    actions.Sleep(phase.afterClick);
    result = (actions.*phase.locate)();
    if (Found(result)) break;
  }
  return result;
}

}  // namespace

DropDecision DecideDrop(DropCheck check) {
  if (check.dx > 1 && check.dy > 1) return DropDecision::OnMark;
  if (check.dx == 1 || check.dy == 1) return DropDecision::AtTarget;
  return DropDecision::LookFurther;
}

DragPoint DragMidpoint(DragPoint from, DragPoint to) {
  return {HalfwayFrom(from.x, to.x), HalfwayFrom(from.y, to.y)};
}

InputRefusal PerformDrag(DragActions& actions, const DragPlan& plan) {
  const DragPoint saved = plan.restoreCursor ? actions.Cursor() : DragPoint{};
  const ButtonFlags drag = plan.rightButton ? ButtonFlags{MOUSE_RIGHT_DOWN, MOUSE_RIGHT_UP}
                                            : ButtonFlags{MOUSE_LEFT_DOWN, MOUSE_LEFT_UP};
  const ButtonFlags other = plan.rightButton ? ButtonFlags{MOUSE_LEFT_DOWN, MOUSE_LEFT_UP}
                                             : ButtonFlags{MOUSE_RIGHT_DOWN, MOUSE_RIGHT_UP};

  actions.SetCursor(plan.from);
  // As a click's, only with the pointer on the hand place itself: a place
  // off the monitors, or outside a confinement of the pointer, leaves it at
  // their edge, over whatever lies there.
  const InputRefusal pressed = actions.Cursor() == plan.from ? actions.PressButtons(drag.down)
                                                              : InputRefusal::PointerAway;
  if (pressed != InputRefusal::None) {
    if (plan.restoreCursor) actions.SetCursor(saved);
    return pressed;
  }
  const DragPoint mid = DragMidpoint(plan.from, plan.to);
  actions.SetCursor(mid);
  actions.Sleep(50);
  actions.SetCursor({mid.x, mid.y + 1});
  actions.Sleep(50);
  actions.SetCursor(plan.to);
  actions.Sleep(100);
  const DragPoint rest = actions.Cursor();

  DropCheck result = RunPhase(actions, {200, &DragActions::LocateSmall, 100}, rest, other);
  DropDecision decision = DecideDrop(result);
  if (decision == DropDecision::LookFurther) {
    result = RunPhase(actions, {300, &DragActions::LocateLarge, 150}, rest, other);
    decision = DecideDrop(result);
  }
  if (decision == DropDecision::OnMark) {
    actions.SetCursor({plan.checkOrigin.x + result.dx, plan.checkOrigin.y + result.dy});
    actions.Sleep(50);
  }
  // Covered meanwhile: the tile goes back where it was taken, and the move
  // counts as not played.
  const InputRefusal dropRefusal = actions.DropRefusal();
  if (dropRefusal != InputRefusal::None) actions.SetCursor(plan.from);
  actions.ReleaseButtons(drag.up);
  if (plan.restoreCursor) {
    actions.Sleep(plan.restoreDelay);
    actions.SetCursor(saved);
  }
  return dropRefusal;
}
