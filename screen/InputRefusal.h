#pragma once
// Why the input guard keeps input back from the game's window: the answer
// of every look before a press, so that a play that cannot be made can say
// why. Portable.

enum class InputRefusal {
  None,           // clear: the input reaches the window and nothing else
  NoWindow,       // the window is gone, or the game is no longer found in it
  Covered,        // a window that the user sees lies over the point or the game (CoverRule.h)
  MouseCaptured,  // another window holds the mouse, and would get every mouse event; or
                  // the user holds a button down
  OtherWindow,    // another window, that is no cover, lies under the point and would get the input
  PointerAway,    // the pointer is not on the point: the user's hand, or the system (a
                  // confinement of the pointer, a monitor's edge), keeps it elsewhere
};
