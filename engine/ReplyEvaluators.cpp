// Prices of one candidate play, measured on the ends it leaves: what the
// opponent's unseen tiles could score in reply, what stays playable for me,
// and what the play scores itself.
#include "engine/Engine.h"
#include "engine/ScoreRules.h"

int Engine::CountUnseenScoringAfterPlay(int target, int slot, const ScreenString& state) {
  const std::optional<EndsString> ends = ApplyPlay(state, target, slot);
  return ends ? CountUnseenScoring(*ends) : -1;
}

double Engine::AverageUnseenScoreAfterPlay(int target, int slot, const ScreenString& state) {
  const std::optional<EndsString> ends = ApplyPlay(state, target, slot);
  return ends ? AverageUnseenScore(*ends) : -1.0;
}

int Engine::CountPlayableAfterPlay(int target, int slot, const ScreenString& state) {
  const std::optional<EndsString> ends = ApplyPlay(state, target, slot);
  return ends ? CountPlayableExcept(slot, state, *ends) : -1;
}

int Engine::PointsForPlay(int target, int slot, const ScreenString& state) {
  const std::optional<EndsString> ends = ApplyPlay(state, target, slot);
  if (!ends) return -1;
  // A led double lies on both long ends: count it once.
  const bool halve = AreEndsEmpty(state) && !HasBoardTiles(state) &&
                     state.at(slot) == state.at(slot + 1);
  const int n = GetBoardCount(*ends, halve);
  return engine_rules::Scores(n) ? n : 0;
}
