#pragma once
// The steps of dragging a tile, apart from the input they cause: press at
// the hand place, move through the midpoint to the drop target, look for the
// game's drop marks while the button is held (clicking the other button
// between looks), drop on a mark when one is found, release. Portable:
// DragTile (DragTile.cpp) runs it with the system's input, tests with a
// recorder.

#include <cstdint>

#include "screen/InputRefusal.h"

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
  // pointer's place: a press only where that place is on the game (None),
  // else nothing is sent and the answer says why not; a release always,
  // since a button the drag pressed must not be left held.
  virtual InputRefusal PressButtons(std::uint32_t flags) = 0;
  virtual void ReleaseButtons(std::uint32_t flags) = 0;
  // Why a release at the pointer's place would not drop the tile on the
  // game alone; None when it would.
  virtual InputRefusal DropRefusal() = 0;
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
// itself, and only where the guard lets it. None when the tile was dropped
// where the drag meant; else why not, never None: PointerAway when the
// pointer did not reach the hand place (confined elsewhere, or held by the
// user's hand) and the guard's reason when it kept the press back (nothing
// sent either way), or its reason at the drop point, where the tile was
// then not dropped but released back where it was taken.
InputRefusal PerformDrag(DragActions& actions, const DragPlan& plan);
