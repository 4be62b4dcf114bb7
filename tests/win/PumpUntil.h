#pragma once
// Waits for a condition while serving this thread's messages, so that the
// input, paints and timers that bring it about run meanwhile.
#include <windows.h>

#include <functional>

#include "screen/InputPrimitives.h"

// True once `done` holds; false when it still does not after `timeoutMs`.
inline bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs = 3000) {
  const DWORD start = ::GetTickCount();
  while (!done()) {
    if (::GetTickCount() - start >= timeoutMs) return false;
    WaitPumping(20);
  }
  return true;
}
