#pragma once
// The steps of a click, apart from the input they cause: the pointer to the
// point, the pre-delay, and then each press only after the input guard's
// look at the pointer's place, made right then; a release goes without a
// look, since a pressed button must never be left held. Portable: ClickAtEx
// (InputPrimitives.cpp) runs it with the system's input, tests with a
// recorder.

#include <cstdint>

#include "screen/InputMath.h"

// The effects a click needs; the click point and the remembered pointer
// position are the runner's.
class ClickActions {
 public:
  virtual ~ClickActions() = default;
  // Remembers where the pointer is, for RestoreCursor.
  virtual void SaveCursor() = 0;
  virtual void MoveToPoint() = 0;
  virtual void RestoreCursor() = 0;
  // One mouse event without movement carrying these button flags at the
  // pointer's place, only when the pointer is on the click point and the
  // guard finds that place clear for input to the window (false, nothing
  // sent, otherwise).
  virtual bool PressButtons(std::uint32_t flags) = 0;
  virtual void ReleaseButtons(std::uint32_t flags) = 0;
  virtual void Sleep(unsigned milliseconds) = 0;
};

struct ClickPlan {
  ButtonFlags buttons{MOUSE_LEFT_DOWN, MOUSE_LEFT_UP};
  bool doubleClick = false;
  bool restoreCursor = false;
  unsigned restoreDelay = 0;
  unsigned preDelay = 0;
};

// How long a click holds the button: 8-15 ms, varied.
unsigned ClickHoldTime();

// Pointer to the point, pre-delay, press held for ClickHoldTime, release;
// with a double click 10 ms later a second press, looked at again; the
// pointer put back after the restore delay. False when a press was refused:
// what was pressed before it was released, and nothing more was sent.
bool PerformClick(ClickActions& actions, const ClickPlan& plan);
