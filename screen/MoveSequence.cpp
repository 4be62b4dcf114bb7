#include "screen/MoveSequence.h"

#include <algorithm>

#include "engine/PlayFlags.h"
#include "framework/Settings.h"

namespace {

constexpr int kNoTarget = -1;

bool IsHandPosition(int code) { return code >= POS_HAND && code < POS_SIDE_TILE_BOTTOM; }

}  // namespace

int DropTargetFor(int targetCode) {
  return targetCode >= POS_END_LEFT && targetCode <= POS_END_BOTTOM ? targetCode - POS_END_LEFT
                                                                    : 4;
}

bool IsDialogCode(int code) {
  switch (code) {
    case POS_PLAY_AGAIN:
    case POS_WAITING_FOR_PLAYER:
    case POS_JOINING_PLAYER:
    case POS_MISSING_PLAYER:
    case POS_WARNING:
    case POS_EXTEND_TURN_TIME:
      return true;
    default:
      return false;
  }
}

unsigned PauseBetweenCodes() {
  return static_cast<unsigned>(std::max(0LL, Settings.PlaySpeed * 200LL + 500));
}

std::vector<MoveStep> PlanMoveList(const MoveList& moves) {
  using Kind = MoveStep::Kind;
  std::vector<MoveStep> plan;
  int target = kNoTarget;
  for (size_t i = 0; i < moves.size(); ++i) {
    const int code = moves[i];
    plan.push_back({Kind::Code, code});
    if (IsHandPosition(code)) {
      plan.push_back({Kind::Wait, 500});
      plan.push_back({Kind::Drag, code, DropTargetFor(target)});
    } else if (IsDialogCode(code)) {
      plan.push_back({Kind::Answer, code});
    } else if (code >= 0 && code < SCREENSTRING_CAPACITY) {
      plan.push_back({Kind::Click, code});
      if (i == 0) target = code;
      if (code == POS_GAME_BUTTON_A) plan.push_back({Kind::Wait, 1000});
    }
    plan.push_back(i + 1 < moves.size() ? MoveStep{Kind::Pause} : MoveStep{Kind::Wait, 500});
  }
  return plan;
}

std::vector<MovePlace> PlacesOfPlan(const std::vector<MoveStep>& plan) {
  std::vector<MovePlace> places;
  for (const MoveStep& step : plan) {
    if (step.kind == MoveStep::Kind::Click) places.push_back({false, step.index});
    if (step.kind == MoveStep::Kind::Drag) {
      places.push_back({false, step.index});
      places.push_back({true, step.dropTarget});
    }
  }
  return places;
}

InputRefusal ListStartRefusal(bool gameFound, bool buttonHeld, bool covered) {
  if (!gameFound) return InputRefusal::NoWindow;
  if (buttonHeld) return InputRefusal::MouseCaptured;
  if (covered) return InputRefusal::Covered;
  return InputRefusal::None;
}

MoveListOutcome PlayMoveList(const MoveList& moves, MoveActions& actions) {
  constexpr MoveListOutcome kPlayed{true, InputRefusal::None};
  // Auto-play off: the user's Stop, which needs no reason.
  constexpr MoveListOutcome kStopped{false, InputRefusal::None};
  const auto keptBack = [](InputRefusal why) { return MoveListOutcome{false, why}; };
  if (moves.empty()) return kPlayed;
  if (!g_PlayFlags.AutoPlay) return kStopped;
  if (const InputRefusal why = actions.StartRefusal(); why != InputRefusal::None) return keptBack(why);
  const std::vector<MoveStep> plan = PlanMoveList(moves);
  if (const std::vector<MovePlace> places = PlacesOfPlan(plan); !places.empty()) {
    if (const InputRefusal why = actions.PlacesRefusal(places); why != InputRefusal::None)
      return keptBack(why);
  }
  for (const MoveStep& step : plan) {
    InputRefusal why = InputRefusal::None;
    switch (step.kind) {
      case MoveStep::Kind::Code:
        if (!g_PlayFlags.AutoPlay) return kStopped;
        if (step.index == POS_PLAY_AGAIN && !Settings.AlwaysPlayAgain) return kPlayed;
        break;
      // Looked at again right before each input: the user may have switched
      // auto-play off during the wait before it.
      case MoveStep::Kind::Click:
        if (!g_PlayFlags.AutoPlay) return kStopped;
        why = actions.Click(step.index);
        break;
      case MoveStep::Kind::Drag:
        if (!g_PlayFlags.AutoPlay) return kStopped;
        why = actions.Drag(step.index, step.dropTarget);
        break;
      case MoveStep::Kind::Answer:
        actions.AnswerDialog(step.index);
        break;
      case MoveStep::Kind::Wait:
        actions.WaitPumping(static_cast<unsigned>(step.index));
        break;
      case MoveStep::Kind::Pause:
        actions.WaitPumping(PauseBetweenCodes());
        break;
    }
    if (why != InputRefusal::None) return g_PlayFlags.AutoPlay ? keptBack(why) : kStopped;
  }
  return kPlayed;
}
