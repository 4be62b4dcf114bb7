#pragma once
// How the tests' recorders of synthesised input write what they saw.

#include <cstdint>
#include <string>
#include <vector>

#include "screen/InputMath.h"

using Events = std::vector<std::string>;

inline std::string ButtonEvent(std::uint32_t flags) {
  switch (flags) {
    case MOUSE_LEFT_DOWN: return "left down";
    case MOUSE_LEFT_UP: return "left up";
    case MOUSE_RIGHT_DOWN: return "right down";
    case MOUSE_RIGHT_UP: return "right up";
    default: return "buttons " + std::to_string(flags);
  }
}
