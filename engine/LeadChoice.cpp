// The checked lead on an empty board, and the record every chosen move
// leaves behind for the tracking of the next turns.
#include "engine/CountFivesScope.h"
#include "engine/Engine.h"
#include "engine/ScoreRules.h"

using engine_rules::Scores;

int Engine::BestLeadTileChecked(const ScreenString& state) {
  int best = -1, bestSlot = -1;
  for (int i = POS_HAND; i <= LAST_HAND_SLOT; i += 2) {
    const int sum = EndValue(state.at(i)) + EndValue(state.at(i + 1));
    if (!Scores(sum)) continue;
    AddScoringHint(i, sum, state);
    if (sum > best) {
      best = sum;
      bestSlot = i;
      continue;
    }
    if (sum != best) continue;
    // A tie: fewer scoring replies, then a lower average reply, then PreferMove.
    int c1, c2;
    {
      CountFivesScope fives;
      c1 = CountUnseenScoringAfterPlay(i, i, state);
      c2 = CountUnseenScoringAfterPlay(bestSlot, bestSlot, state);
    }
    if (c1 < c2 && c1 > -1) {
      bestSlot = i;
    } else if (c1 == c2 && c1 > -1) {
      double a1, a2;
      {
        CountFivesScope fives;
        a1 = AverageUnseenScoreAfterPlay(i, i, state);
        a2 = AverageUnseenScoreAfterPlay(bestSlot, bestSlot, state);
      }
      if (a1 < a2 && a1 > -1.0)
        bestSlot = i;
      else if (a1 == a2 && a1 > -1.0)
        bestSlot = PreferMove({i, i}, {bestSlot, bestSlot}, state).Slot;
    }
  }
  return bestSlot;
}

void Engine::RecordChosenMove(int32_t target, int32_t slot, const ScreenString& state) {
  g_EngineState.PassedPips.clear();
  RememberLastMove(target, slot);
  const char c0 = state.at(slot), c1 = state.at(slot + 1);
  if (!AreEndsEmpty(state)) {
    for (int p = POS_END_LEFT; p <= POS_END_BOTTOM; ++p) {
      const char pip = PipOf(state.at(p));
      if (p == target) {
        if (c0 == pip)
          AddPassedPip(c1);
        else if (c1 == pip)
          AddPassedPip(c0);
      } else if (state.at(p) != '.') {
        AddPassedPip(pip);
      }
    }
  } else if (!HasBoardTiles(state)) {
    AddPassedPip(c0);
    AddPassedPip(c1);
  } else {
    for (int q : {POS_SIDE_TILE_UPPER, POS_SIDE_TILE_LOWER}) {
      const char side = state.at(q);
      if (side == '.') continue;
      if (c0 == side) {
        AddPassedPip(side);
        AddPassedPip(c1);
      }
      if (c1 == side) {
        AddPassedPip(side);
        AddPassedPip(c0);
      }
    }
  }
}
