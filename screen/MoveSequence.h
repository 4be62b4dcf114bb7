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

// One step of playing a list. The waits between codes read the play speed
// when they are reached, and each code begins with the auto-play test and
// the code 52 rule, so that a setting or the flag changed during a wait
// counts from then on.
struct MoveStep {
  enum class Kind {
    Code,    // code `index` begins
    Click,   // click point `index`
    Drag,    // drag the tile at point `index` onto drop target `dropTarget`
    Answer,  // answer the game dialog of code `index`
    Wait,    // a pumped wait of `index` ms
    Pause,   // the pumped pause between two codes (PauseBetweenCodes)
  };
  Kind kind = Kind::Code;
  int index = 0;
  int dropTarget = 0;
  friend constexpr bool operator==(const MoveStep&, const MoveStep&) = default;
};

// The steps of a list, code by code: a hand slot waits 500 ms and is dragged
// onto the drop target of the list's first clicked code; a dialog code is
// answered; any other code of the position space is clicked (code 49 then
// waits 1000 ms); codes outside the position space do nothing. The pause
// follows every code but the last, which is followed by 500 ms.
std::vector<MoveStep> PlanMoveList(const MoveList& moves);

// A place of the game that a list aims at: click point `index`, or drop
// target `index`.
struct MovePlace {
  bool dropTarget = false;
  int index = 0;
  friend constexpr bool operator==(MovePlace, MovePlace) = default;
};

// Every place the steps aim at on the game, in order: each clicked point,
// and the point and then the drop target of each drag. Dialog answers aim
// at the dialogs' own windows and add nothing.
std::vector<MovePlace> PlacesOfPlan(const std::vector<MoveStep>& plan);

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

// Plays the list's steps while auto-play stays on (tested as each code
// begins, and again right before each click and drag, so that no tile is
// dragged after the user switched it off during the wait before the drag);
// a code 52 while AlwaysPlayAgain is off ends the list. Nothing is
// played unless every place of the list is on the game first. True when the
// move was made: every code was played, or the list ended at that code 52.
// False when it was cut short: a covered point kept an input back, or
// auto-play went off before a code (say between a list's click and its
// drag, so that its tile was never dropped), or was off from the start.
bool PlayMoveList(const MoveList& moves, MoveActions& actions);
