#pragma once
// Template search and colour tests on image buffers. Portable.
//
// A colour test with tolerance t accepts a pixel when each of blue, green and
// red lies within t of the wanted colour's channel (three separate tests,
// never a distance).

#include "screen/CxImage.h"
#include "screen/ImageTypes.h"

// The first place, row by row from the top and left to right within a row,
// where every template pixel matches the haystack pixel under it. 24-bit
// images match within the tolerance per channel; when either image is
// indexed, colours must be equal and the tolerance does not apply. On success
// the centre of the match (top-left + half the template's size, rounded down,
// y from the top) goes to centre; on failure centre is left untouched.
bool FindSubImage(const CxImage& haystack, const CxImage& tmpl, int tolerance,
                  ImagePoint& centre);

// The template pixel a 24-bit search tests first at every candidate: the one
// that stands out most from the template's mean colour, so that most
// candidates over a flat background fail at once.
ImagePoint ProbePixel(const CxImage& tmpl);

// The number of pixels that pass the colour test.
long CountColorPixels(const CxImage& image, ColorRef color, int tolerance);

// Sets every pixel that passes the colour test to color and every other one
// to other; true when at least one pixel passed.
bool MaskColor(CxImage& image, ColorRef color, ColorRef other, int tolerance);
