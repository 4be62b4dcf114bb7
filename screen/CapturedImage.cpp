#include "screen/CapturedImage.h"

#include <algorithm>

#include "screen/ImageRegions.h"

ScreenRegion CapturedImage::OnScreen(const ScreenRegion& region) const {
  return {std::max(region.left, screen_.left), std::max(region.top, screen_.top),
          std::min(region.right, screen_.right), std::min(region.bottom, screen_.bottom)};
}

long CapturedImage::CountColor(ColorRef color, const ScreenRegion& region, int tolerance) const {
  return CountColorInRegion(image_, color, OnScreen(region), tolerance);
}

bool CapturedImage::FindTemplate(const CxImage& tmpl, const ScreenRegion& region, int tolerance,
                                 ImagePoint& centre) const {
  return FindTemplateInRegion(image_, tmpl, OnScreen(region), tolerance, centre);
}

void CapturedImage::Crop(const ScreenRegion& region, CxImage& out) const {
  CropImage(image_, region, out);
}
