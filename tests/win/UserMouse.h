#pragma once
// The user's own hand on the mouse buttons, for tests: presses and releases
// sent as they come, wherever the pointer is, with no look at what lies
// there (the program itself presses only through the input guard,
// PressButtonsOn).
#include <windows.h>

inline void UserMouseButtons(DWORD flags) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = flags;
  SendInput(1, &input, sizeof input);
}
