#pragma once
// Reading a number from a row of digit glyphs: the walk over the columns of
// a masked rectangle, whose glyph pixels are exactly one colour, and the
// number the digits found along it make. Portable; the numbers of the game
// (GameNumbers.cpp) cut the rectangle and match the digits.

#include <functional>

#include "screen/CxImage.h"
#include "screen/ImageTypes.h"

// Walks the columns from start while below right - left: first a gap (a
// column none of whose rows 0 to bottom - top - 4 holds the colour), then the
// first column that holds it; answers the gap column just before that glyph,
// or -1 when the walk ends first. A glyph that begins in column 0 is never
// reported, as no gap precedes it.
int FindNextGlyphColumn(const CxImage& masked, const ScreenRegion& rect, int start,
                        ColorRef color);

// The number of the glyphs in a masked rectangle: each gap column the walk
// finds is handed to digitAt, whose answer 0-9 is appended (anything else is
// skipped); the walk goes on two columns further. Never negative: digits that
// would overflow are dropped.
int ReadGlyphNumber(const CxImage& masked, const ScreenRegion& rect, ColorRef color,
                    const std::function<int(int column)>& digitAt);
