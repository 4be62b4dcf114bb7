// Fives scoring: a play scores the count of the counted open ends when that
// count is a positive multiple of 5.
#include "engine/Engine.h"
#include "engine/ScoreRules.h"

using engine_rules::Scores;
using engine_rules::Wrap32;

int Engine::GetBoardCount(const EndsString& ends, bool halve) {
  int sum = 0;
  for (int k = 0; k < 4; ++k)
    if (ends.at(4 + k) == 'Y') sum += EndValue(ends.at(k));
  return halve ? sum / 2 : sum;
}

namespace {

// An ends string read once: what every reply tried on it needs.
struct EndsView {
  char pip[4];
  int value[4];
  bool counted[4];
  int board;
};

EndsView ReadEnds(const EndsString& ends) {
  EndsView v;
  for (int k = 0; k < 4; ++k) {
    v.pip[k] = Engine::PipOf(ends.at(k));
    v.value[k] = Engine::EndValue(ends.at(k));
    v.counted[k] = ends.at(4 + k) == 'Y';
  }
  v.board = Engine::GetBoardCount(ends, false);
  return v;
}

int ScoreTileOn(const EndsView& v, char t0, char t1, bool countFives) {
  int best = 0;
  for (int k = 0; k < 4; ++k) {
    const char pip = v.pip[k];
    if (pip == '.') continue;  // no end there
    int next;
    if (t0 == pip) {
      if (v.counted[k])
        next = v.board - v.value[k] +
               (t0 == t1 ? 2 * Engine::EndValue(t0) : Engine::EndValue(t1));
      else
        next = v.board + Engine::EndValue(t1);
    } else if (t1 == pip) {
      next = v.counted[k] ? v.board - v.value[k] + Engine::EndValue(t0)
                          : v.board + Engine::EndValue(t0);
    } else {
      continue;
    }
    // Without fives counted, a count of exactly 5 does not score.
    if (Scores(next) && (countFives || next > 5) && next > best) best = next;
  }
  return best;
}

}  // namespace

int Engine::ScoreTileOnEnds(const std::string& tile, const EndsString& ends) {
  return ScoreTileOn(ReadEnds(ends), tile.at(0), tile.at(1), g_EngineState.CountFives);
}

int Engine::ScoreAfterPlay(int slot, int target, const ScreenString& state) const {
  const char end = state.at(target);
  if (end == '.') return -1;
  const char c0 = state.at(slot), c1 = state.at(slot + 1);
  int64_t a = EndValue(c0), b = EndValue(c1);
  const int64_t e = EndValue(end);
  const bool isDouble = a == b;
  if (isDouble) {
    a *= 2;
    b *= 2;
  }
  const char pip = PipOf(end);
  const bool counted = IsEndCounted(target, state);
  int64_t other;
  if (c0 == pip)
    other = b;
  else if (c1 == pip)
    other = a;
  else
    return -1;
  const int64_t board = BoardCount;
  if (!counted) return Wrap32(board + other);
  int64_t r = board - e + other;
  // A double on a counted end that makes no multiple of 5 counts its single pip.
  if (isDouble && Wrap32(r) % 5 != 0) r = board - e + other / 2;
  return Wrap32(r);
}

namespace {

// One pass over the unseen tiles: the number of scoring replies and their sum.
struct ReplyScores {
  int count = 0;
  int sum = 0;
};

ReplyScores ScoreUnseenReplies(const EndsString& ends) {
  const EndsView view = ReadEnds(ends);
  const bool countFives = g_EngineState.CountFives;
  ReplyScores r;
  for (const std::string& entry : g_EngineState.UnseenTiles) {
    if (!IsLiveTile(entry)) continue;
    const int s = ScoreTileOn(view, entry[0], entry[1], countFives);
    if (s == 0) continue;
    ++r.count;
    r.sum += s;
  }
  return r;
}

}  // namespace

int Engine::CountUnseenScoring(const EndsString& ends) { return ScoreUnseenReplies(ends).count; }

double Engine::AverageUnseenScore(const EndsString& ends) {
  const ReplyScores r = ScoreUnseenReplies(ends);
  return r.count == 0 ? 0.0 : static_cast<double>(r.sum) / r.count;
}

void Engine::AddScoringHint(int slot, int points, const ScreenString& state) {
  const char entry[3] = {state.at(slot), state.at(slot + 1), ScoreCode(points)};
  std::string& hints = g_EngineState.ScoringHints;
  for (size_t i = 0; i + 3 <= hints.size(); i += 3)
    if (hints.compare(i, 3, entry, 3) == 0) return;
  hints.append(entry, 3);
}

int Engine::CountFits(int skipSlot, const ScreenString& state, const EndsString& ends) {
  int n = 0;
  for (int s = POS_HAND; s <= LAST_HAND_SLOT; s += 2) {
    const char c0 = state.at(s), c1 = state.at(s + 1);
    if (s == skipSlot || c0 == '.' || c1 == '.') continue;
    for (int k = 0; k < 4; ++k) n += TileFits(c0, c1, ends.at(k));
  }
  return n;
}
