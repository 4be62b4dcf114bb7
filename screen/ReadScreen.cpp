// Putting the ScreenString together: the game located once, then every
// reader in the fixed order of the positions.
#include <windows.h>

#include "screen/GameScreen.h"
#include "screen/InputMath.h"
#include "screen/InputPrimitives.h"
#include "screen/ScreenState.h"

ScreenString GameScreen::ReadScreen() {
  if (!FindGame()) return BlankScreenString;
  std::string& s = ScreenState.BuiltScreen;
  std::string& saved = ScreenState.SavedScreen;

  // While the user holds the button a tile may be half dragged: the hand of
  // the last reading made with the button up stands in.
  if (IsMouseButtonDown(BUTTON_PRIMARY)) {
    s = saved.empty() ? std::string(HAND_SLOT_COUNT * 2, '.') : saved.substr(0, HAND_SLOT_COUNT * 2);
  } else {
    saved = s;
    s = ReadHand();
  }
  s += ReadSideTiles();
  s += ReadSide42();
  s += ReadSide43();
  s += s[POS_ENDS_VIEW] == 'D' ? ReadBoardEnds() : "....";
  s += ReadFlag48();

  if (s[POS_MY_TURN] != 'X') {
    s += ReadFlag49();
    s += ReadFlag50();
    s += ReadFlag51();
    s += IsPlayAgain();
    s += IsWaitingForPlayer();
    s += IsJoiningPlayer();
    s += IsMissingPlayer();
    s += ReadFlag56();
    s += "....";
    s += ReadFlag61();
    s += IsWarning();
    s += ReadFlag63();
    s += IsExtendTurnTime();
    s += '.';
    s += std::string(HAND_SLOT_COUNT * 2, '.');
  } else {
    s += "....";
    s += IsWaitingForPlayer();
    s += IsJoiningPlayer();
    s += IsMissingPlayer();
    s += '.';
    s += ReadBoardEndColors();
    s += '.';
    s += IsWarning();
    s += ReadFlag63();
    s += '.';
    s += ReadLeadMark();
    s += ReadHandExact();
  }

  const int x = anchorX_, y = anchorY_;
  if (s[POS_SIDE_TILE_LOWER] == '.')
    PointTable[POS_SIDE_TILE_UPPER] = PointTable[POS_SIDE_TILE_UPPER + 1] = {x - 533, y - 321};
  else
    PointTable[POS_SIDE_TILE_LOWER] = PointTable[POS_SIDE_TILE_LOWER + 1] = {x - 533, y - 244};
  return s;
}
