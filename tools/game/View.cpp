#include "tools/game/View.h"

namespace game {
namespace {

char EndChar(const OpenEnd& e) {
  if (!e.IsOpen()) return '.';
  return static_cast<char>((e.across ? 'a' : '0') + e.pip);
}

char FlagChar(const OpenEnd& e) {
  if (!e.IsOpen()) return '.';
  return e.counted ? 'Y' : 'W';
}

void WriteHand(ScreenString& s, int first, const Hand& hand) {
  for (int place = 0; place < kHandPlaces; ++place) {
    if (const auto& tile = hand.At(place)) {
      s[first + 2 * place] = static_cast<char>('0' + tile->hi);
      s[first + 2 * place + 1] = static_cast<char>('0' + tile->lo);
    }
  }
}

}  // namespace

ScreenString RenderView(const Board& board, const Hand& hand, bool myTurn) {
  ScreenString s(SCREENSTRING_LENGTH, '.');
  WriteHand(s, POS_HAND, hand);
  s[POS_ENDS_VIEW] = 'D';
  for (int end = 0; end < kEndCount; ++end) s[POS_ENDS + end] = EndChar(board.End(end));
  if (board.IsEmpty()) s[POS_CENTRE_EMPTY] = 'X';
  // The colours of the ends and the exact hand are read only on the player's turn.
  if (myTurn) {
    s[POS_MY_TURN] = 'X';
    for (int end = 0; end < kEndCount; ++end) s[POS_END_COUNTED + end] = FlagChar(board.End(end));
    WriteHand(s, POS_EXACT_HAND, hand);
  }
  return s;
}

ScreenString RenderGameOver(const Board& board, const Hand& hand) {
  ScreenString s = RenderView(board, hand, false);
  s[POS_GAME_OVER] = 'X';
  return s;
}

MoveList ToMoveList(Play play) {
  const int slot = POS_HAND + 2 * play.place;
  if (play.end == kLead) return {slot};
  return {POS_ENDS + play.end, slot};
}

}  // namespace game
