#include "screen/InputMath.h"

#include <algorithm>
#include <climits>

int NormalisedMouseCoordinate(int value, int start, int size) {
  if (size < 1) return 0;
  // The smallest n with floor(n * size / 65536) >= offset: the ceiling of
  // offset * 65536 / size, rounded towards minus infinity for points before
  // the start. 64 bits hold every product of two ints' difference and 65536.
  const std::int64_t scaled = (static_cast<std::int64_t>(value) - start) * 65536;
  std::int64_t n = scaled / size;
  if (n * size < scaled) ++n;
  return static_cast<int>(std::clamp<std::int64_t>(n, INT_MIN, INT_MAX));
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
