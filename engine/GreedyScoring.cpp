// The simple choices: the play that scores most right now (and the hint list
// beside it), the opening table, the last tie-break of every search and the
// guard against sending the same move twice.
#include "engine/Engine.h"
#include "engine/PlayFlags.h"
#include "engine/ScoreRules.h"

using engine_rules::Scores;
using engine_rules::Wrap32;

ScorePair Engine::BestEndForTile(int slot, const ScreenString& state) const {
  ScorePair best;
  for (int e = POS_END_LEFT; e <= POS_END_BOTTOM; ++e) {
    const int s = ScoreAfterPlay(slot, e, state);
    if (!Scores(s)) continue;
    AddScoringHint(slot, s, state);
    if (s > best.Score) best = {s, e};
  }
  return best;
}

int Engine::BestLeadTile(const ScreenString& state) {
  int best = -1, bestSlot = -1;
  for (int s = POS_HAND; s <= LAST_HAND_SLOT; s += 2) {
    const int sum = EndValue(state.at(s)) + EndValue(state.at(s + 1));
    if (!Scores(sum)) continue;
    AddScoringHint(s, sum, state);
    if (sum > best) {
      best = sum;
      bestSlot = s;
    }
  }
  return bestSlot;
}

ScorePair Engine::BestPlayOnBoardTiles(int slot, const ScreenString& state) const {
  const char c0 = state.at(slot), c1 = state.at(slot + 1);
  int64_t a = EndValue(c0), b = EndValue(c1);
  if (a == b) {
    a *= 2;
    b *= 2;
  }
  ScorePair best;
  for (int p : {POS_SIDE_TILE_UPPER, POS_SIDE_TILE_LOWER}) {
    const char side = state.at(p);
    if (side == '.') continue;
    int32_t r;
    if (c0 == side)
      r = Wrap32(int64_t{BoardCount} + b);
    else if (c1 == side)
      r = Wrap32(int64_t{BoardCount} + a);
    else
      continue;
    if (!Scores(r)) continue;
    AddScoringHint(slot, r, state);
    if (r > best.Score) best = {r, p};
  }
  return best;
}

MovePair Engine::FindBestScoringMove(const ScreenString& state) const {
  g_EngineState.ScoringHints.clear();
  if (!AreEndsEmpty(state) || HasBoardTiles(state)) {
    const bool onEnds = !AreEndsEmpty(state);
    MovePair move;
    int bestScore = -1;
    for (int s = POS_HAND; s <= LAST_HAND_SLOT; s += 2) {
      const ScorePair sp = onEnds ? BestEndForTile(s, state) : BestPlayOnBoardTiles(s, state);
      if (Scores(sp.Score) && sp.Score > bestScore) {
        bestScore = sp.Score;
        move = {sp.Pos, s};
      }
    }
    return move;
  }
  const int s = BestLeadTile(state);
  return s < 0 ? MovePair{} : MovePair{s, s};
}

MovePair Engine::ChooseOpeningTile(const ScreenString& state) {
  auto held = [&](const char* tile) { return FindTileInHand(tile[0], tile[1], state); };
  auto lead = [](int slot) { return MovePair{slot, slot}; };
  if (int p = held("55"); p >= 0) return lead(p);
  if (int p = held("64"); p >= 0) return lead(p);
  if (int p = held("41"); p >= 0 && held("61") >= 0) return lead(p);
  if (int p = held("32"); p >= 0) return lead(p);
  if (int p = held("50"); p >= 0 && held("00") >= 0) return lead(p);
  if (int p = held("41"); p >= 0) return lead(p);
  if (int p = held("50"); p >= 0) return lead(p);
  return {};
}

MovePair Engine::PreferMove(MovePair first, MovePair second, const ScreenString& state) {
  const char a0 = state.at(first.Slot), a1 = state.at(first.Slot + 1);
  const char b0 = state.at(second.Slot), b1 = state.at(second.Slot + 1);
  const bool firstDouble = a0 == a1, secondDouble = b0 == b1;
  // Doubles other than 0-0 go first.
  if (secondDouble && b0 != '0' && !firstDouble) return second;
  if (firstDouble && a0 != '0' && !secondDouble) return first;
  const int sum1 = EndValue(a0) + EndValue(a1), sum2 = EndValue(b0) + EndValue(b1);
  if (sum1 != sum2) return sum1 > sum2 ? first : second;
  return EndValue(a0) > EndValue(b0) ? first : second;
}

MovePair Engine::AvoidRepeatedMove(MovePair move, const ScreenString& state) {
  if (move.Target != g_EngineState.LastMoveTarget || move.Slot != g_EngineState.LastMoveSlot ||
      move.Target == move.Slot || !g_PlayFlags.AutoPlay)
    return move;
  for (int e = POS_END_LEFT; e <= POS_END_BOTTOM; ++e)
    if (e != move.Target && TileFitsEnd(move.Slot, e, state)) return {e, move.Slot};
  return move;
}
