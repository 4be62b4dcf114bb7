// The engine's one entry point: answer the game's buttons and dialogs, keep
// the tracking, then choose a play by a fixed order of rules.
#include "engine/CountFivesScope.h"
#include "engine/Engine.h"
#include "engine/ScoreRules.h"

namespace {

// Action flags in the order they are answered (joining before waiting).
constexpr int ACTION_FLAGS[] = {
    POS_GAME_BUTTON_A,  POS_GAME_BUTTON_B,      POS_GAME_OVER,
    POS_PLAY_AGAIN,     POS_JOINING_PLAYER,     POS_WAITING_FOR_PLAYER,
    POS_MISSING_PLAYER, POS_GAME_BUTTON_C,      POS_GAME_BUTTON_D,
    POS_WARNING,        POS_EXTEND_TURN_TIME,
};

MoveList Answer(MovePair m) {
  if (m.Target == m.Slot) return {m.Target};
  return {m.Target, m.Slot};
}

// The hand keeps only the doubles other than 0-0 and 5-5.
ScreenString KeepLeadDoubles(const ScreenString& state) {
  ScreenString copy = state;
  for (int p = POS_HAND; p <= LAST_HAND_SLOT; p += 2) {
    const char c = copy.at(p);
    if (c != '.' && c == copy.at(p + 1) && c != '0' && c != '5') continue;
    copy[p] = copy[p + 1] = '.';
  }
  return copy;
}

bool IsPip(char c) { return c >= '0' && c <= '6'; }

}  // namespace

MovePair Engine::BestDoubleLead(const ScreenString& state) {
  return FindSafestMove(KeepLeadDoubles(state));
}

MovePair Engine::BestScoringMoveChecked(const ScreenString& state) const {
  if (AreEndsEmpty(state) && !HasBoardTiles(state)) {
    const int p = BestLeadTileChecked(state);
    return {p, p};
  }
  const bool onSideTile = AreEndsEmpty(state);
  MovePair best;
  int bestScore = -1;
  for (int p = POS_HAND; p <= LAST_HAND_SLOT; p += 2) {
    const ScorePair sp = onSideTile ? BestPlayOnBoardTiles(p, state) : BestEndForTile(p, state);
    if (!engine_rules::Scores(sp.Score)) continue;
    const MovePair move{sp.Pos, p};
    if (sp.Score > bestScore) {
      best = move;
      bestScore = sp.Score;
      continue;
    }
    if (sp.Score != bestScore) continue;
    // A tie: fewer scoring replies, then a lower average reply, then PreferMove.
    int c1, c2;
    {
      CountFivesScope fives;
      c1 = CountUnseenScoringAfterPlay(move.Target, p, state);
      c2 = CountUnseenScoringAfterPlay(best.Target, best.Slot, state);
    }
    if (c1 < c2 && c1 > -1) {
      best = move;
    } else if (c1 == c2 && c1 > -1) {
      double a1, a2;
      {
        CountFivesScope fives;
        a1 = AverageUnseenScoreAfterPlay(move.Target, p, state);
        a2 = AverageUnseenScoreAfterPlay(best.Target, best.Slot, state);
      }
      if (a1 < a2 && a1 > -1.0)
        best = move;
      else if (a1 == a2 && a1 > -1.0)
        best = PreferMove(move, best, state);
    }
  }
  return best;
}

MoveList Engine::GetBestMove(ScreenString s, int32_t opponentCount, int32_t boardCount) {
  OpponentCount = opponentCount;
  BoardCount = boardCount;
  // Only a full reading (or the blank string) is decided on.
  if (s.size() < static_cast<size_t>(SCREENSTRING_LENGTH)) return {};
  EngineState& st = g_EngineState;

  for (int flag : ACTION_FLAGS) {
    if (s[flag] != 'X') continue;
    if (flag == POS_GAME_OVER || (flag == POS_GAME_BUTTON_B && s[POS_GAME_OVER] == 'X'))
      st.FirstLead = true;
    return {flag};
  }
  if (s[POS_MY_TURN] != 'X') return {};
  if (s[POS_ENDS_VIEW] == 'U') return {POS_ENDS_VIEW};

  const int n = TrackTiles(s);
  s = CopyHandSlots(s);
  const int32_t opp = OpponentCount;
  const int32_t board = BoardCount;

  if (st.FirstLead) {
    if (HasBoardTiles(s) || s[POS_SIDE_TILE_BOTTOM] != '.' || board != 0 || opp != 7)
      st.FirstLead = false;
    if (st.FirstLead) {
      int p = FindHighestDouble(s);
      if (p == -1) p = FindHeaviestTile(s);
      if (p >= 0) {
        RecordChosenMove(p, p, s);
        return {p};
      }
    }
  }

  FindBestScoringMove(s);
  int count = 0;
  for (int p = POS_HAND; p <= LAST_HAND_SLOT; p += 2) count += s[p] != '.';
  st.CountFives = true;

  if (AreEndsEmpty(s) && !HasBoardTiles(s)) {
    // The lead mark asks for the tile of 66-67, when a tile was read there.
    if (s[POS_LEAD_MARK] == 'B' && IsPip(s[POS_EXACT_HAND])) {
      const int p = FindTileInHand(s[POS_EXACT_HAND], s[POS_EXACT_HAND + 1], s);
      if (p >= 0) return {p};
    }
    if (const MovePair m = ChooseOpeningTile(s); m.Found()) {
      RecordChosenMove(m.Target, m.Slot, s);
      return Answer(m);
    }
    if (const MovePair m = BestDoubleLead(s); m.Found()) {
      RecordChosenMove(m.Target, m.Slot, s);
      return Answer(m);
    }
  }

  auto take = [&](MovePair m) {
    m = AvoidRepeatedMove(m, s);
    RecordChosenMove(m.Target, m.Slot, s);
    return Answer(m);
  };

  if (count == 2 && opp >= 2)
    if (const MovePair m = FindMobileMove(s, true, 2); m.Found()) return take(m);
  const MovePair b = FindBlockingMove(s);
  if (count >= 2 && b.Found() && ((count > opp && opp <= 4) || (n == opp && opp <= 3)))
    return take(b);
  if (const MovePair m = BestScoringMoveChecked(s); m.Found()) return take(m);
  if (count >= 2 && b.Found()) return take(b);
  if (const MovePair m = FindSafeScoringMove(s); m.Found()) return take(m);
  st.CountFives = false;
  const MovePair withoutFives = FindSafeScoringMove(s);
  st.CountFives = true;
  if (withoutFives.Found()) return take(withoutFives);
  if (count >= 2 && int64_t{n} - opp >= 6)
    if (const MovePair m = BestDoubleLead(s); m.Found()) return take(m);
  if (const MovePair m = FindSafestMove(s); m.Found()) return take(m);
  return {};
}
