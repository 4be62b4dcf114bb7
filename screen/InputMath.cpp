#include "screen/InputMath.h"

#include <algorithm>
#include <climits>

int NormalisedMouseCoordinate(int value, int screenSize) {
  if (screenSize < 2) return 0;
  const double scaled = 65535.0 / (screenSize - 1) * value;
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
