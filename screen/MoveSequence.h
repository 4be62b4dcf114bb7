#pragma once
// What playing a MoveList does for each code, apart from the input itself:
// which point is clicked or dragged, onto which drop target, which dialog is
// answered, and the waits before, between and after the codes. Portable:
// GameScreen::PlayMoves (MovePlaying.cpp) runs it with the system's input,
// tests with a recorder. It reads the play flags and the settings at the
// moment each code is played.

#include <vector>

#include "screen/InputRefusal.h"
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

// Why no list can start now, in this order: the game not found (NoWindow),
// the user holding the primary button down (MouseCaptured: the mouse is
// held, and a press now would come between the user's own), a window over
// the capture the list was chosen from or over the game now (Covered).
// None when a list may start.
InputRefusal ListStartRefusal(bool gameFound, bool buttonHeld, bool covered);

// The effects of playing a list; points and drop targets are named by their
// index in the game's tables. Each look and each input answers why it was
// kept back, None when it was not (the input reached the game).
class MoveActions {
 public:
  virtual ~MoveActions() = default;
  virtual void WaitPumping(unsigned milliseconds) = 0;
  // Why no list can start now (ListStartRefusal).
  virtual InputRefusal StartRefusal() = 0;
  // Why not every one of these places is on the game now.
  virtual InputRefusal PlacesRefusal(const std::vector<MovePlace>& places) = 0;
  // Drags the tile at point `slot` onto drop target `dropTarget`.
  virtual InputRefusal Drag(int slot, int dropTarget) = 0;
  virtual void AnswerDialog(int code) = 0;
  virtual InputRefusal Click(int point) = 0;
};

// How playing a list ended.
struct MoveListOutcome {
  // The move was made: every code was played, or the list ended at its
  // code 52 (or was empty).
  bool played = true;
  // Why it was not, while auto-play stayed on: never None then. None when
  // it was played, or auto-play was off or went off (the user's Stop says
  // why nothing more is played).
  InputRefusal refused = InputRefusal::None;
};

// Plays the list's steps while auto-play stays on (tested as each code
// begins, and again right before each click and drag, so that no tile is
// dragged after the user switched it off during the wait before the drag);
// a code 52 while AlwaysPlayAgain is off ends the list. Nothing is played
// unless a list may start and every place of the list is on the game
// first. Not played when it was cut short: a look or an input was kept
// back, or auto-play went off before a code (say between a list's click and
// its drag, so that its tile was never dropped), or was off from the start.
MoveListOutcome PlayMoveList(const MoveList& moves, MoveActions& actions);
