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

std::vector<MovePlace> PlacesOfMoveList(const MoveList& moves) {
  std::vector<MovePlace> places;
  int target = kNoTarget;
  for (size_t i = 0; i < moves.size(); ++i) {
    const int code = moves[i];
    if (IsHandPosition(code)) {
      places.push_back({false, code});
      places.push_back({true, DropTargetFor(target)});
    } else if (!IsDialogCode(code) && code >= 0 && code < SCREENSTRING_CAPACITY) {
      places.push_back({false, code});
      if (i == 0) target = code;
    }
  }
  return places;
}

bool PlayMoveList(const MoveList& moves, MoveActions& actions) {
  if (moves.empty() || !g_PlayFlags.AutoPlay) return true;
  if (const std::vector<MovePlace> places = PlacesOfMoveList(moves);
      !places.empty() && !actions.OnGame(places))
    return false;
  int target = kNoTarget;
  for (size_t i = 0; i < moves.size() && g_PlayFlags.AutoPlay; ++i) {
    const int code = moves[i];
    if (code == POS_PLAY_AGAIN && !Settings.AlwaysPlayAgain) return true;
    if (IsHandPosition(code)) {
      actions.WaitPumping(500);
      if (!actions.Drag(code, DropTargetFor(target))) return false;
    } else if (IsDialogCode(code)) {
      actions.AnswerDialog(code);
    } else if (code >= 0 && code < SCREENSTRING_CAPACITY) {
      if (!actions.Click(code)) return false;
      if (i == 0) target = code;
      if (code == POS_GAME_BUTTON_A) actions.WaitPumping(1000);
    }
    actions.WaitPumping(i + 1 < moves.size() ? PauseBetweenCodes() : 500);
  }
  return true;
}
