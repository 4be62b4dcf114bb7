#include "tools/gamesim/Truth.h"

namespace gamesim {
namespace {

char Flag(bool shown) { return shown ? 'X' : '.'; }

bool Shows(const Scene& s, Dialog d) { return s.dialogs.count(d) != 0; }

}  // namespace

Truth TruthOf(const Scene& s) {
  ScreenString t(SCREENSTRING_LENGTH, '.');
  t.replace(POS_HAND, 36, s.hand);
  t.replace(POS_SIDE_TILE_BOTTOM, 6, s.side);
  t[POS_COUNT_ROW] = s.row;
  t[POS_ENDS_VIEW] = s.cross;
  const bool crossShown = s.cross == 'D';
  if (crossShown) t.replace(POS_ENDS, 4, s.ends);
  t[POS_MY_TURN] = Flag(s.turn);
  t[POS_WAITING_FOR_PLAYER] = Flag(Shows(s, Dialog::Waiting));
  t[POS_JOINING_PLAYER] = Flag(Shows(s, Dialog::Joining));
  t[POS_MISSING_PLAYER] = Flag(Shows(s, Dialog::Missing));
  t[POS_WARNING] = Flag(Shows(s, Dialog::Warning));
  t[POS_CENTRE_EMPTY] = Flag(s.centre != 0);
  if (!s.turn) {
    t[POS_GAME_BUTTON_A] = Flag(s.buttons.count(49) != 0);
    t[POS_GAME_BUTTON_B] = Flag(s.buttons.count(50) != 0);
    t[POS_GAME_OVER] = Flag(s.gameOver);
    t[POS_PLAY_AGAIN] = Flag(Shows(s, Dialog::PlayAgain) || s.banner);
    t[POS_GAME_BUTTON_C] = Flag(s.buttons.count(56) != 0);
    t[POS_GAME_BUTTON_D] = Flag(s.buttons.count(61) != 0);
    t[POS_EXTEND_TURN_TIME] = Flag(Shows(s, Dialog::Extend));
  } else {
    // An end tile's face is yellow or ivory; with the cross hidden no end shows.
    for (int k = 0; k < 4; ++k) {
      if (crossShown && s.ends[k] != '.') t[POS_END_COUNTED + k] = s.colors[k] == 'Y' ? 'Y' : 'W';
    }
    t[POS_LEAD_MARK] = s.lead ? 'B' : '.';
    t.replace(POS_EXACT_HAND, 36, s.hand);
  }
  Truth truth;
  truth.screen = t;
  truth.firstCount = s.opponentCount;
  truth.boardCount = s.boardCount;
  truth.handTiles = HandTiles(s);
  truth.scoreNumber = s.gameOver ? s.tokens : 0;
  truth.win = s.win;
  return truth;
}

}  // namespace gamesim
