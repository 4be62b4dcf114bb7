#pragma once
// Builds 24-bit test images: a solid background with rectangles painted on
// it, addressed from the top row like a screen.

#include <cstdint>

#include "screen/CxImage.h"
#include "screen/ImageTypes.h"

// (x, y) from the top-left, as on screen.
inline void PaintPixel(CxImage& image, int x, int y, ColorRef color) {
  image.SetPixelColor(x, static_cast<long>(image.GetHeight()) - 1 - y, color);
}

inline void PaintRect(CxImage& image, int left, int top, int width, int height, ColorRef color) {
  for (int y = top; y < top + height; ++y)
    for (int x = left; x < left + width; ++x) PaintPixel(image, x, y, color);
}

inline void MakeSolid(CxImage& image, int width, int height, ColorRef color) {
  image.Create(static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height), 24);
  PaintRect(image, 0, 0, width, height, color);
}

// A picture no solid area can match by accident: each pixel differs from
// its neighbours. seed shifts the pattern.
inline void PaintPattern(CxImage& image, int left, int top, int width, int height, int seed = 0) {
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      PaintPixel(image, left + x, top + y,
                 MakeColorRef((x * 37 + seed) & 0xFF, (y * 53 + seed * 3) & 0xFF,
                              (x * y * 11 + 90 + seed) & 0xFF));
}

// Copies a picture onto the image with its top-left corner at (left, top).
inline void PastePicture(CxImage& image, const CxImage& picture, int left, int top) {
  const long h = static_cast<long>(picture.GetHeight());
  for (long y = 0; y < h; ++y)
    for (long x = 0; x < static_cast<long>(picture.GetWidth()); ++x) {
      const CxRgbQuad q = picture.GetPixelColor(x, h - 1 - y);
      PaintPixel(image, left + static_cast<int>(x), top + static_cast<int>(y),
                 MakeColorRef(q.rgbRed, q.rgbGreen, q.rgbBlue));
    }
}

inline ColorRef PixelAt(const CxImage& image, int x, int y) {
  const CxRgbQuad q = image.GetPixelColor(x, static_cast<long>(image.GetHeight()) - 1 - y);
  return MakeColorRef(q.rgbRed, q.rgbGreen, q.rgbBlue);
}
