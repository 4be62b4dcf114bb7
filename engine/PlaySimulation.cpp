// One play simulated on the four open ends: the board model of the
// engine's look-ahead. No chain of laid tiles is kept, only the ends.
#include "engine/Engine.h"

std::optional<EndsString> Engine::ApplyPlay(const ScreenString& state, int target, int slot) {
  EndsString base(8, '.');
  for (int k = 0; k < 4; ++k) {
    base[k] = state.at(POS_END_LEFT + k);
    base[4 + k] = IsEndCounted(POS_END_LEFT + k, state) ? 'Y' : 'W';
  }
  // The spinner: a double across a long end while both arms are still closed.
  int spinner = -1;
  if (base[0] != '.' && base[2] != '.' && base[1] == '.' && base[3] == '.') {
    if (IsDoubleEnd(base[0]))
      spinner = 0;
    else if (IsDoubleEnd(base[2]))
      spinner = 2;
  }
  const bool endsEmpty = AreEndsEmpty(state);
  const bool lead = endsEmpty && !HasBoardTiles(state);
  if (endsEmpty && !lead) {
    // A lone tile stands as the double of its first pip across both long ends.
    base = "........";
    const int q = state.at(POS_SIDE_TILE_UPPER) != '.'   ? POS_SIDE_TILE_UPPER
                  : state.at(POS_SIDE_TILE_LOWER) != '.' ? POS_SIDE_TILE_LOWER
                                                         : -1;
    if (q >= 0) {
      base[0] = base[2] = DoubleOf(state.at(q));
      base[4] = base[6] = 'Y';
    }
  }

  EndsString played = base;
  int e = 0;
  if (target != slot && target != POS_SIDE_TILE_UPPER && target != POS_SIDE_TILE_LOWER) {
    e = target - POS_END_LEFT;
    if (e < 0 || e > 3) return std::nullopt;
  }
  const char c0 = state.at(slot), c1 = state.at(slot + 1);
  if (c0 == '.') return std::nullopt;

  if (lead) {
    if (c0 == c1) {
      played[0] = played[2] = DoubleOf(c0);
    } else {
      played[0] = c0;
      played[2] = c1;
    }
    played[4] = played[6] = 'Y';
    return played;
  }

  // No tile goes onto an end that is not there, not even one with a half
  // read as '.'.
  if (played[e] == '.') return std::nullopt;
  const char pip = PipOf(played[e]);
  char newEnd;
  if (c0 == pip)
    newEnd = c1;
  else if (c1 == pip)
    newEnd = c0;
  else
    return std::nullopt;
  if (c0 == c1) {
    played[e] = DoubleOf(c0);
  } else {
    if (e == spinner) played[1] = played[3] = PipOf(base[e]);
    played[e] = newEnd;
  }
  played[4 + e] = 'Y';
  return played;
}
