#pragma once
// What playing a MoveList does for each code, apart from the input itself:
// which point is clicked or dragged, onto which drop target, which dialog is
// answered, and the waits before, between and after the codes. Portable:
// GameScreen::PlayMoves (MovePlaying.cpp) runs it with the system's input,
// tests with a recorder. It reads the play flags and the settings at the
// moment each code is played.

#include <vector>

#include "screen/ScreenString.h"

// The drop target a tile goes to: 0-3 for the ends 44-47, 4 for anything
// else (a lead, or a play beside the lone tile at 38 or 40).
int DropTargetFor(int targetCode);

// The codes answered by a game dialog: 52, 53, 54, 55, 62 and 64.
bool IsDialogCode(int code);

// The pause between two codes, PlaySpeed x 200 + 500 ms.
unsigned PauseBetweenCodes();

// A place of the game that a list aims at: click point `index`, or drop
// target `index`.
struct MovePlace {
  bool dropTarget = false;
  int index = 0;
  friend constexpr bool operator==(MovePlace, MovePlace) = default;
};

// Every place the codes of the list aim at on the game, in order: the point
// of each clicked code and of each dragged hand slot, and the drop target of
// each drag. Dialog answers aim at the dialogs' own windows and add nothing;
// codes outside the position space add nothing.
std::vector<MovePlace> PlacesOfMoveList(const MoveList& moves);

// The effects of playing a list; points and drop targets are named by their
// index in the game's tables. Each input returns whether it reached the game
// (false: a covered point kept it back).
class MoveActions {
 public:
  virtual ~MoveActions() = default;
  virtual void WaitPumping(unsigned milliseconds) = 0;
  // Whether every one of these places is on the game now.
  virtual bool OnGame(const std::vector<MovePlace>& places) = 0;
  // Drags the tile at point `slot` onto drop target `dropTarget`.
  virtual bool Drag(int slot, int dropTarget) = 0;
  virtual void AnswerDialog(int code) = 0;
  virtual bool Click(int point) = 0;
};

// Plays the codes in order while auto-play stays on (tested before each
// code); a code 52 while AlwaysPlayAgain is off ends the list. Nothing is
// played unless every place of the list is on the game first, and a code
// whose input is kept back ends the list. False when the list was cut short
// so: the move was not made.
bool PlayMoveList(const MoveList& moves, MoveActions& actions);
