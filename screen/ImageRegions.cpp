#include "screen/ImageRegions.h"

#include <algorithm>
#include <cstring>

#include "screen/PixelMatching.h"

namespace {

// The part of the region that lies inside the image, in image coordinates
// from the top; empty when none does.
struct Overlap {
  int left, top, right, bottom;
  bool Empty() const { return right < left || bottom < top; }
};

Overlap OverlapOf(const CxImage& image, const ScreenRegion& r) {
  return {std::max(r.left, 0), std::max(r.top, 0),
          std::min(r.right, static_cast<int>(image.GetWidth()) - 1),
          std::min(r.bottom, static_cast<int>(image.GetHeight()) - 1)};
}

}  // namespace

void CropImage(const CxImage& source, const ScreenRegion& region, CxImage& out) {
  out.Destroy();
  if (!source.IsValid() || region.Width() <= 0 || region.Height() <= 0) return;
  if (!out.Create(static_cast<std::uint32_t>(region.Width()),
                  static_cast<std::uint32_t>(region.Height()), 24))
    return;
  // A new image is black: what lies outside the source stays so.
  const Overlap o = OverlapOf(source, region);
  if (o.Empty()) return;
  const int sourceHeight = static_cast<int>(source.GetHeight());
  const int outHeight = static_cast<int>(out.GetHeight());
  if (source.IsIndexed()) {
    for (int y = o.top; y <= o.bottom; ++y)
      for (int x = o.left; x <= o.right; ++x)
        out.SetPixelColor(x - region.left, outHeight - 1 - (y - region.top),
                          source.GetPixelColor(x, sourceHeight - 1 - y));
    return;
  }
  const std::size_t bytes = static_cast<std::size_t>(o.right - o.left + 1) * 3;
  for (int y = o.top; y <= o.bottom; ++y)
    std::memcpy(out.GetBits(static_cast<std::uint32_t>(outHeight - 1 - (y - region.top))) +
                    static_cast<std::size_t>(o.left - region.left) * 3,
                source.GetBits(static_cast<std::uint32_t>(sourceHeight - 1 - y)) +
                    static_cast<std::size_t>(o.left) * 3,
                bytes);
}

long CountColorInRegion(const CxImage& image, ColorRef color, const ScreenRegion& region,
                        int tolerance) {
  CxImage crop;
  CropImage(image, region, crop);
  return CountColorPixels(crop, color, tolerance);
}

bool FindTemplateInRegion(const CxImage& image, const CxImage& tmpl, const ScreenRegion& region,
                          int tolerance, ImagePoint& centre) {
  CxImage crop;
  CropImage(image, region, crop);
  ImagePoint found;
  if (!FindSubImage(crop, tmpl, tolerance, found)) return false;
  centre = {found.x + region.left, found.y + region.top};
  return true;
}
