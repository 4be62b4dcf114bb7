#include "screen/CycleImage.h"

#include "screen/BitmapPrimitives.h"
#include "screen/ImageRegions.h"
#include "screen/ScreenState.h"

void CycleImage::Decode(HBITMAP capture) {
  if (!image_.CreateFromHBITMAP(capture)) image_.Destroy();
}

long CycleImage::CountColor(COLORREF color, const ScreenRegion& region, int tolerance) const {
  return CountColorInRegion(image_, color, region, tolerance);
}

bool CycleImage::FindPicture(WORD id, const ScreenRegion& region, POINT& centre) {
  ImagePoint found;
  if (!FindTemplateInRegion(image_, Picture(id), region, ScreenState.MatchTolerance, found))
    return false;
  centre = {found.x, found.y};
  return true;
}

void CycleImage::Crop(const ScreenRegion& region, CxImage& out) const {
  CropImage(image_, region, out);
}

const CxImage& CycleImage::Picture(WORD id) {
  const auto [it, added] = pictures_.try_emplace(id);
  if (added) it->second.CreateFromHBITMAP(LoadBitmapResource(id));
  return it->second;
}
