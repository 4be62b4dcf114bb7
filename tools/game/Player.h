#pragma once
// What every player sees and answers: its view as a ScreenString with the two
// numbers shown beside the board, answered by a MoveList.

#include <string>
#include <vector>

#include "screen/ScreenString.h"
#include "tools/game/Board.h"
#include "tools/game/Hand.h"
#include "tools/game/Round.h"
#include "tools/game/View.h"

namespace game {

struct Decision {
  ScreenString view;      // the player's view, on his turn
  int opponentTiles;      // the first number beside the board
  int boardCount;         // the second number beside the board
  const Board& board;
  const Hand& hand;
  std::vector<Play> legal;  // never empty: the game draws or passes for the player
};

class Player {
 public:
  virtual ~Player() = default;
  virtual std::string Name() const = 0;
  // The player's view when a hand has been dealt, before the first play, and
  // with the end-of-game panel when the game is over.
  virtual void Observe(const ScreenString& view) { (void)view; }
  // An answer that is not the MoveList of a legal play counts as illegal.
  virtual MoveList Choose(const Decision& decision) = 0;
};

}  // namespace game
