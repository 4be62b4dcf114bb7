#pragma once
// Plain types of screen reading, shared by the portable pixel algorithms and
// the Windows side.

#include <cstdint>

// A colour as 0x00BBGGRR, red in the low byte (the layout of a COLORREF).
using ColorRef = std::uint32_t;

constexpr ColorRef MakeColorRef(int red, int green, int blue) {
  return static_cast<ColorRef>(red & 0xFF) | static_cast<ColorRef>(green & 0xFF) << 8 |
         static_cast<ColorRef>(blue & 0xFF) << 16;
}
constexpr int RedOf(ColorRef c) { return static_cast<int>(c & 0xFF); }
constexpr int GreenOf(ColorRef c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int BlueOf(ColorRef c) { return static_cast<int>((c >> 16) & 0xFF); }

// A rectangle of pixels, every edge inclusive: it holds
// (right - left + 1) x (bottom - top + 1) pixels.
struct ScreenRegion {
  int left = 0, top = 0, right = 0, bottom = 0;
  constexpr int Width() const { return right - left + 1; }
  constexpr int Height() const { return bottom - top + 1; }
};

// A pixel position in an image, y counted from the top row.
struct ImagePoint {
  int x = 0, y = 0;
  friend constexpr bool operator==(ImagePoint, ImagePoint) = default;
};
