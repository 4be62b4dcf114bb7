#pragma once
// The pixels the screen shows: those on a monitor. With monitors of
// different sizes, or set off from one another, parts of the virtual screen
// (the rectangle around every monitor) lie on no monitor: nothing is drawn
// there, a capture copies no picture from there, and the pointer never gets
// there. Portable; DisplayMonitors.h reads the system's monitors.

#include <vector>

#include "screen/ImageTypes.h"

class MonitorLayout {
 public:
  // No monitor: nothing is on the screen.
  MonitorLayout() = default;
  // The monitors' rectangles (inclusive), in any order; they may overlap (a
  // mirrored display) and may be empty (ignored).
  explicit MonitorLayout(const std::vector<ScreenRegion>& monitors);

  // The same layout seen from coordinates whose origin lies at (x, y) here.
  MonitorLayout SeenFrom(int x, int y) const;
  // Whether every pixel of the region lies on a monitor (an empty region
  // does not).
  bool Shows(const ScreenRegion& region) const;
  // Rectangles that do not overlap and together hold exactly the pixels on
  // a monitor.
  const std::vector<ScreenRegion>& Pieces() const { return pieces_; }
  // The largest rectangles on the monitors: a rectangle lies wholly on the
  // monitors exactly when it lies within one of them.
  const std::vector<ScreenRegion>& Spans() const { return spans_; }

 private:
  std::vector<ScreenRegion> pieces_, spans_;
};

// The pixels both regions hold; Width() or Height() not above 0 when none.
ScreenRegion Intersection(const ScreenRegion& a, const ScreenRegion& b);
