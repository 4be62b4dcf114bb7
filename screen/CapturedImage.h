#pragma once
// A capture of a window and the part of its plane that the screen showed.
// Portable. Where the window reaches past the screen's edge, or lies where
// no monitor shows it, a capture copies no picture, and those pixels stay
// black; here they pass no colour test and hold no part of a picture, so
// that nothing beyond the screen passes for the game's dark or black places.
// Pixels beyond the window but on a monitor read black, as a crop of the
// capture gives them.

#include "screen/CxImage.h"
#include "screen/ImageTypes.h"
#include "screen/MonitorLayout.h"

class CapturedImage {
 public:
  // The pixels, filled by whoever captures.
  CxImage& Pixels() { return image_; }
  const CxImage& Pixels() const { return image_; }
  // The monitors in the capture's coordinates; nothing counts as on the
  // screen until they are given.
  void SetScreen(const MonitorLayout& screen) { screen_ = screen; }

  // The pixels of the region that lie on a monitor and pass the colour test.
  long CountColor(ColorRef color, const ScreenRegion& region, int tolerance) const;
  // The template searched in the region where all of its pixels lie on the
  // monitors; the centre of the first match (row by row, left to right) in
  // the capture's coordinates.
  bool FindTemplate(const CxImage& tmpl, const ScreenRegion& region, int tolerance,
                    ImagePoint& centre) const;
  // The region as a picture, black where it lies outside the capture.
  void Crop(const ScreenRegion& region, CxImage& out) const;

 private:
  CxImage image_;
  MonitorLayout screen_;
};
