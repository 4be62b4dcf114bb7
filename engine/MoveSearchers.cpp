// The searchers: every play the hand allows, one reply looked ahead, the
// best by each searcher's own key and tie chain.
#include <initializer_list>

#include "engine/CountFivesScope.h"
#include "engine/Engine.h"

namespace {

using Evaluator = double (*)(int target, int slot, const ScreenString& state);

// One step of a tie chain: which way is better, whether fives are counted
// for it, and the evaluator that values both plays.
struct TieStep {
  bool more;
  bool countFives;
  Evaluator value;
};

double Points(int t, int s, const ScreenString& st) { return Engine::PointsForPlay(t, s, st); }
double ScoringReplies(int t, int s, const ScreenString& st) {
  return Engine::CountUnseenScoringAfterPlay(t, s, st);
}
double AverageReply(int t, int s, const ScreenString& st) {
  return Engine::AverageUnseenScoreAfterPlay(t, s, st);
}
double Playable(int t, int s, const ScreenString& st) {
  return Engine::CountPlayableAfterPlay(t, s, st);
}

enum class StepResult { Candidate, Next, Stop };

StepResult Compare(const TieStep& step, double cand, double best) {
  if (cand == best) return cand > -1 ? StepResult::Next : StepResult::Stop;
  if (step.more) return cand > best && best > -1 ? StepResult::Candidate : StepResult::Stop;
  return cand < best && cand > -1 ? StepResult::Candidate : StepResult::Stop;
}

// The tie chain between the candidate, valued as played on end `endTarget`,
// and the best so far; PreferMove ends it.
MovePair BreakTie(std::initializer_list<TieStep> steps, MovePair candidate, int endTarget,
                  MovePair best, const ScreenString& state) {
  for (const TieStep& step : steps) {
    double cand, held;
    if (step.countFives) {
      CountFivesScope fives;
      cand = step.value(endTarget, candidate.Slot, state);
      held = step.value(best.Target, best.Slot, state);
    } else {
      cand = step.value(endTarget, candidate.Slot, state);
      held = step.value(best.Target, best.Slot, state);
    }
    switch (Compare(step, cand, held)) {
      case StepResult::Candidate: return candidate;
      case StepResult::Stop: return best;
      case StepResult::Next: break;
    }
  }
  return Engine::PreferMove(candidate, best, state);
}

// The scan that all four searchers share. key(slot, played) values a
// candidate; accept(key, bestKey) says whether it becomes the new best.
template <class Key, class Accept>
MovePair Scan(const ScreenString& state, int startKey, Key key, Accept accept,
              std::initializer_list<TieStep> steps) {
  const bool endsEmpty = Engine::AreEndsEmpty(state);
  const bool boardTiles = Engine::HasBoardTiles(state);
  const int lonePos = state.at(POS_SIDE_TILE_UPPER) != '.' ? POS_SIDE_TILE_UPPER
                                                           : POS_SIDE_TILE_LOWER;
  MovePair out;
  int bestKey = startKey;
  for (int slot = POS_HAND; slot <= LAST_HAND_SLOT; slot += 2) {
    if (state.at(slot) == '.') continue;
    for (int j = 0; j < 4; ++j) {
      const int endTarget = POS_END_LEFT + j;
      const std::optional<EndsString> played = Engine::ApplyPlay(state, endTarget, slot);
      if (!played) continue;
      const int target = !endsEmpty ? endTarget : boardTiles ? lonePos : slot;
      const MovePair candidate{target, slot};
      const int k = key(slot, *played);
      if (accept(k, bestKey)) {
        bestKey = k;
        out = candidate;
      } else if (k == bestKey) {
        out = BreakTie(steps, candidate, endTarget, out, state);
      }
    }
  }
  return out;
}

// Above any count over the 28 unseen tiles.
constexpr int NO_KEY_YET = 30;

}  // namespace

MovePair Engine::FindSafestMove(const ScreenString& state) {
  return Scan(
      state, NO_KEY_YET, [](int, const EndsString& ends) { return CountUnseenScoring(ends); },
      [](int k, int best) { return k < best; },
      {{true, false, Points}, {false, true, AverageReply}});
}

MovePair Engine::FindSafeScoringMove(const ScreenString& state) {
  return Scan(
      state, NO_KEY_YET, [](int, const EndsString& ends) { return CountUnseenScoring(ends); },
      [](int k, int best) { return k == 0 && k < best; },
      {{true, false, Points}, {false, true, ScoringReplies}});
}

MovePair Engine::FindBlockingMove(const ScreenString& state) {
  return Scan(
      state, NO_KEY_YET,
      [&state](int, const EndsString& ends) { return CountUnseenPlayable(state, ends); },
      [](int k, int best) { return k == 0 && k < best; },
      {{true, false, Playable}, {true, false, Points}});
}

MovePair Engine::FindMobileMove(const ScreenString& state, bool byFits, int minimum) {
  return Scan(
      state, -1,
      [&](int slot, const EndsString& ends) {
        if (!byFits) return CountPlayableExcept(slot, state, ends);
        const int fits = CountFits(slot, state, ends);
        return minimum != 0 && fits > minimum ? minimum : fits;
      },
      [minimum](int k, int best) { return k > best && k >= minimum; },
      {{true, false, Points}, {false, true, ScoringReplies}, {false, true, AverageReply}});
}
