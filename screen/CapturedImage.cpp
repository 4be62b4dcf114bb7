#include "screen/CapturedImage.h"

#include "screen/ImageRegions.h"

long CapturedImage::CountColor(ColorRef color, const ScreenRegion& region, int tolerance) const {
  long count = 0;
  for (const ScreenRegion& piece : screen_.Pieces()) {
    const ScreenRegion part = Intersection(region, piece);
    if (part.Width() > 0 && part.Height() > 0)
      count += CountColorInRegion(image_, color, part, tolerance);
  }
  return count;
}

// A match wholly on the monitors lies within one of their spans; the first
// of the spans' first matches is the first of all.
bool CapturedImage::FindTemplate(const CxImage& tmpl, const ScreenRegion& region, int tolerance,
                                 ImagePoint& centre) const {
  bool found = false;
  ImagePoint first;
  for (const ScreenRegion& span : screen_.Spans()) {
    const ScreenRegion part = Intersection(region, span);
    if (part.Width() <= 0 || part.Height() <= 0) continue;
    ImagePoint here;
    if (!FindTemplateInRegion(image_, tmpl, part, tolerance, here)) continue;
    if (!found || here.y < first.y || (here.y == first.y && here.x < first.x)) first = here;
    found = true;
  }
  if (found) centre = first;
  return found;
}

void CapturedImage::Crop(const ScreenRegion& region, CxImage& out) const {
  CropImage(image_, region, out);
}
