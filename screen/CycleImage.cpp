#include "screen/CycleImage.h"

#include "screen/BitmapPrimitives.h"
#include "screen/ScreenState.h"

void CycleImage::Decode(HBITMAP capture, const MonitorLayout& screen) {
  if (!Pixels().CreateFromHBITMAP(capture)) Pixels().Destroy();
  SetScreen(screen);
}

bool CycleImage::FindPicture(WORD id, const ScreenRegion& region, POINT& centre) {
  ImagePoint found;
  if (!FindTemplate(Picture(id), region, ScreenState.MatchTolerance, found)) return false;
  centre = {found.x, found.y};
  return true;
}

const CxImage& CycleImage::Picture(WORD id) {
  const auto [it, added] = pictures_.try_emplace(id);
  if (added) it->second.CreateFromHBITMAP(LoadBitmapResource(id));
  return it->second;
}
