#pragma once
// The pure decisions of synthesised input: where an absolute pointer move
// lands in the 0-65535 space, and which physical button a role presses.
// Portable; InputPrimitives does the input.

#include <cstdint>

// Mouse event flags of SendInput, as the system defines them.
inline constexpr std::uint32_t MOUSE_LEFT_DOWN = 0x0002;
inline constexpr std::uint32_t MOUSE_LEFT_UP = 0x0004;
inline constexpr std::uint32_t MOUSE_RIGHT_DOWN = 0x0008;
inline constexpr std::uint32_t MOUSE_RIGHT_UP = 0x0010;
inline constexpr std::uint32_t MOUSE_MIDDLE_DOWN = 0x0020;
inline constexpr std::uint32_t MOUSE_MIDDLE_UP = 0x0040;
inline constexpr std::uint32_t MOUSE_ABSOLUTE_MOVE = 0x8001;

// Buttons by role.
inline constexpr int BUTTON_PRIMARY = 0;
inline constexpr int BUTTON_SECONDARY = 1;
inline constexpr int BUTTON_MIDDLE = 2;

// 65535.0 / (screenSize - 1) * value, truncated toward zero; 0 for a screen
// of fewer than two pixels.
int NormalisedMouseCoordinate(int value, int screenSize);

struct ButtonFlags {
  std::uint32_t down, up;
};

// The press and release flags that click a button by role (0 primary,
// 1 secondary, anything else middle): with swapped buttons the primary role
// is the physical right button.
ButtonFlags ClickButtonFlags(int button, bool swapped);

// Whether a button role is the physical left button (else the right one):
// role 0 is the primary button, any other value the secondary.
bool RoleIsLeftButton(int button, bool swapped);
