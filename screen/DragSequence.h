#pragma once
// The steps of dragging a tile, apart from the input they cause: press at
// the hand place, move through the midpoint to the drop target, look for the
// game's drop marks while the button is held (clicking the other button
// between looks), drop on a mark when one is found, release. Portable:
// DragTile (DragTile.cpp) runs it with the system's input, tests with a
// recorder.

#include <cstdint>

// A screen point of a drag.
struct DragPoint {
  int x = 0, y = 0;
  friend constexpr bool operator==(DragPoint, DragPoint) = default;
};

// (0, 0) nothing found, (1, 1) warning colours, else the mark's centre
// relative to the check rectangle's top-left corner.
struct DropCheck {
  int dx = 0, dy = 0;
  friend constexpr bool operator==(DropCheck, DropCheck) = default;
};

// What the checks make of a result: both above 1 drop on the mark, either
// equal to 1 drop at the target at once, else look again.
enum class DropDecision { OnMark, AtTarget, LookFurther };
DropDecision DecideDrop(DropCheck check);

// The effects a drag needs.
class DragActions {
 public:
  virtual ~DragActions() = default;
  virtual void SetCursor(DragPoint screen) = 0;
  virtual DragPoint Cursor() = 0;
  // One mouse event without movement carrying these button flags, at the
  // pointer's place: a press only where that place is on the game (false,
  // nothing sent, elsewhere); a release always, since a button the drag
  // pressed must not be left held.
  virtual bool PressButtons(std::uint32_t flags) = 0;
  virtual void ReleaseButtons(std::uint32_t flags) = 0;
  // Whether the pointer's place is on the game, so that a release there
  // drops the tile on the game and on nothing else.
  virtual bool PointerOnGame() = 0;
  virtual void Sleep(unsigned milliseconds) = 0;
  // A wait that lets the UI thread's messages run.
  virtual void WaitPumping(unsigned milliseconds) = 0;
  // The drop checks of the small marks and of the large outlines.
  virtual DropCheck LocateSmall() = 0;
  virtual DropCheck LocateLarge() = 0;
};

// One drag, in screen coordinates.
struct DragPlan {
  DragPoint from, to;
  bool rightButton = false;   // the physical right button instead of the left
  bool restoreCursor = false;
  DragPoint checkOrigin;      // the check rectangle's top-left corner
  unsigned restoreDelay = 0;
};

// The point halfway, each half rounded down and taken from `from` towards `to`.
DragPoint DragMidpoint(DragPoint from, DragPoint to);

// The pointer counts as taken by the user when it lies more than this many
// pixels from where the drag left it, along either axis.
inline constexpr int USER_MOVE_LIMIT = 10;

// The whole drag: press, move, up to two phases of three looks, release.
// The press is made only with the pointer on the hand place (`from`)
// itself, and only where the guard lets it. False when the tile was not
// dropped where the drag meant: the press was not made (nothing sent), or
// the drop point was not on the game, and the tile was released back where
// it was taken.
bool PerformDrag(DragActions& actions, const DragPlan& plan);
