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
// Every release flag: the only flags input may carry without the guard's look.
inline constexpr std::uint32_t MOUSE_RELEASES = MOUSE_LEFT_UP | MOUSE_RIGHT_UP | MOUSE_MIDDLE_UP;
inline constexpr std::uint32_t MOUSE_ABSOLUTE_MOVE = 0x8001;
// With an absolute move: the 0-65535 range spans the virtual desktop (every
// screen) instead of the primary screen.
inline constexpr std::uint32_t MOUSE_VIRTUAL_DESK = 0x4000;

// Buttons by role.
inline constexpr int BUTTON_PRIMARY = 0;
inline constexpr int BUTTON_SECONDARY = 1;
inline constexpr int BUTTON_MIDDLE = 2;

// Where a screen coordinate lies in the 0-65535 range of an absolute move
// over the virtual desktop, given the desktop's start and size on that axis
// (its left and width, or its top and height). The system puts a move of n
// on pixel start + floor(n * size / 65536); this is the smallest n that it
// puts on the value itself, (offset * 65536 + size - 1) / size for an offset
// on the desktop, so that every pixel is reached exactly (a scale of
// 65535 / (size - 1), truncated, falls one pixel short in a band near the
// start). Outside the desktop the result lies outside 0-65535, where the
// system stops the pointer at the edge; 0 for a desktop without pixels. On a
// single screen start is 0 and size the screen's.
int NormalisedMouseCoordinate(int value, int start, int size);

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
