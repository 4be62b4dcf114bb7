#pragma once
// The region operations of screen reading on an image buffer: a region cut
// from an image, the pixels of a colour in a region, a template searched in a
// region. Portable. They give what the bitmap primitives give for a region
// of the cycle's capture (a crop, then the operation on it), where the crop's
// pixels outside the image are black, without making a bitmap per region.

#include "screen/CxImage.h"
#include "screen/ImageTypes.h"

// A 24-bit image of the region's size holding the source's pixels, black
// where the region lies outside the source; empty for an empty region or an
// empty source.
void CropImage(const CxImage& source, const ScreenRegion& region, CxImage& out);

// The pixels of the region (black outside the image) that pass the colour
// test.
long CountColorInRegion(const CxImage& image, ColorRef color, const ScreenRegion& region,
                        int tolerance);

// The template searched in the region's crop; on success the centre of the
// first match in the image's coordinates.
bool FindTemplateInRegion(const CxImage& image, const CxImage& tmpl, const ScreenRegion& region,
                          int tolerance, ImagePoint& centre);
