#include "screen/GlyphColumns.h"

#include <algorithm>
#include <climits>

namespace {

// Whether the column holds the colour in rows 0 to rows - 1 (from the top).
bool ColumnHolds(const CxImage& image, int column, int rows, ColorRef color) {
  const long height = static_cast<long>(image.GetHeight());
  if (column < 0 || column >= static_cast<long>(image.GetWidth())) return false;
  for (long row = 0; row < std::min<long>(rows, height); ++row) {
    const CxRgbQuad p = image.GetPixelColor(column, height - 1 - row);
    if (MakeColorRef(p.rgbRed, p.rgbGreen, p.rgbBlue) == color) return true;
  }
  return false;
}

}  // namespace

int FindNextGlyphColumn(const CxImage& masked, const ScreenRegion& rect, int start,
                        ColorRef color) {
  if (!masked.IsValid()) return -1;
  const int width = rect.right - rect.left;
  const int rows = rect.bottom - rect.top - 3;
  bool gapSeen = false;
  for (int c = std::max(start, 0); c < width; ++c) {
    const bool holds = ColumnHolds(masked, c, rows, color);
    if (!gapSeen)
      gapSeen = !holds;
    else if (holds)
      return c - 1;
  }
  return -1;
}

int ReadGlyphNumber(const CxImage& masked, const ScreenRegion& rect, ColorRef color,
                    const std::function<int(int column)>& digitAt) {
  int number = 0;
  for (int c = FindNextGlyphColumn(masked, rect, 0, color); c != -1;
       c = FindNextGlyphColumn(masked, rect, c + 2, color)) {
    const int digit = digitAt(c);
    if (digit >= 0 && digit <= 9 && number <= (INT_MAX - digit) / 10) number = number * 10 + digit;
  }
  return number;
}
