#pragma once
// What a perfect reader of the program gets from a scene, worked out from the
// scene alone: the ScreenString of the branch the turn marker chooses, and
// the numbers the program reads beside it.
#include "screen/ScreenString.h"
#include "tools/gamesim/Scene.h"

namespace gamesim {

struct Truth {
  ScreenString screen;    // 102 characters
  int firstCount = 0;     // the number in the row position 42 names: the opponent's tiles
  int boardCount = 0;
  int handTiles = 0;      // occupied hand places
  int scoreNumber = 0;    // the tokens of the end-of-game panel, 0 without it
  bool win = false;       // the win panel is shown
};

Truth TruthOf(const Scene& scene);

}  // namespace gamesim
