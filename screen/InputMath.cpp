#include "screen/InputMath.h"

#include <algorithm>
#include <climits>

int NormalisedMouseCoordinate(int value, int start, int size) {
  if (size < 2) return 0;
  const double scaled = 65535.0 / (size - 1) * (static_cast<double>(value) - start);
  return static_cast<int>(std::clamp(scaled, static_cast<double>(INT_MIN),
                                     static_cast<double>(INT_MAX)));
}

ButtonFlags ClickButtonFlags(int button, bool swapped) {
  if (button != BUTTON_PRIMARY && button != BUTTON_SECONDARY)
    return {MOUSE_MIDDLE_DOWN, MOUSE_MIDDLE_UP};
  return RoleIsLeftButton(button, swapped) ? ButtonFlags{MOUSE_LEFT_DOWN, MOUSE_LEFT_UP}
                                           : ButtonFlags{MOUSE_RIGHT_DOWN, MOUSE_RIGHT_UP};
}

bool RoleIsLeftButton(int button, bool swapped) {
  return (button == BUTTON_PRIMARY) != swapped;
}
