#include "screen/MonitorLayout.h"

#include <algorithm>
#include <cstdint>

namespace {

bool Empty(const ScreenRegion& r) { return r.right < r.left || r.bottom < r.top; }

// The distinct edges of the monitors along one axis, each as the first
// pixel of a band (a monitor's far edge one past its last pixel): between
// two neighbours every pixel lies on the same monitors.
std::vector<std::int64_t> Bands(const std::vector<ScreenRegion>& monitors, bool horizontal) {
  std::vector<std::int64_t> edges;
  for (const ScreenRegion& m : monitors) {
    edges.push_back(horizontal ? m.left : m.top);
    edges.push_back(static_cast<std::int64_t>(horizontal ? m.right : m.bottom) + 1);
  }
  std::sort(edges.begin(), edges.end());
  edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
  return edges;
}

}  // namespace

ScreenRegion Intersection(const ScreenRegion& a, const ScreenRegion& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}

MonitorLayout::MonitorLayout(const std::vector<ScreenRegion>& given) {
  std::vector<ScreenRegion> monitors;
  for (const ScreenRegion& m : given)
    if (!Empty(m)) monitors.push_back(m);
  if (monitors.empty()) return;
  const std::vector<std::int64_t> xs = Bands(monitors, true), ys = Bands(monitors, false);
  // A grid of cells between the edges; each lies wholly on a monitor or on none.
  const size_t nx = xs.size() - 1, ny = ys.size() - 1;
  std::vector<bool> on(nx * ny);
  for (size_t j = 0; j < ny; ++j)
    for (size_t i = 0; i < nx; ++i)
      on[j * nx + i] = std::any_of(monitors.begin(), monitors.end(), [&](const ScreenRegion& m) {
        return m.left <= xs[i] && xs[i + 1] - 1 <= m.right && m.top <= ys[j] &&
               ys[j + 1] - 1 <= m.bottom;
      });
  const auto region = [&](size_t i1, size_t j1, size_t i2, size_t j2) {
    return ScreenRegion{static_cast<int>(xs[i1]), static_cast<int>(ys[j1]),
                        static_cast<int>(xs[i2] - 1), static_cast<int>(ys[j2] - 1)};
  };

  // Pieces: the runs of cells on a monitor, band by band.
  for (size_t j = 0; j < ny; ++j)
    for (size_t i = 0; i < nx;) {
      if (!on[j * nx + i]) {
        ++i;
        continue;
      }
      size_t end = i;
      while (end < nx && on[j * nx + end]) ++end;
      pieces_.push_back(region(i, j, end, j + 1));
      i = end;
    }

  // Spans: every block of cells wholly on the monitors that grows by no
  // column or row. Cells off the monitors counted in prefix sums, so that a
  // block is tested at once; a few monitors make a small grid.
  std::vector<int> off((nx + 1) * (ny + 1), 0);
  for (size_t j = 0; j < ny; ++j)
    for (size_t i = 0; i < nx; ++i)
      off[(j + 1) * (nx + 1) + i + 1] = off[j * (nx + 1) + i + 1] + off[(j + 1) * (nx + 1) + i] -
                                        off[j * (nx + 1) + i] + (on[j * nx + i] ? 0 : 1);
  const auto whole = [&](size_t i1, size_t j1, size_t i2, size_t j2) {
    return off[j2 * (nx + 1) + i2] - off[j1 * (nx + 1) + i2] - off[j2 * (nx + 1) + i1] +
               off[j1 * (nx + 1) + i1] == 0;
  };
  for (size_t j1 = 0; j1 < ny; ++j1)
    for (size_t j2 = j1 + 1; j2 <= ny; ++j2)
      for (size_t i1 = 0; i1 < nx; ++i1)
        for (size_t i2 = i1 + 1; i2 <= nx; ++i2) {
          if (!whole(i1, j1, i2, j2)) break;  // wider blocks hold this one
          const bool grows = (i1 > 0 && whole(i1 - 1, j1, i2, j2)) ||
                             (i2 < nx && whole(i1, j1, i2 + 1, j2)) ||
                             (j1 > 0 && whole(i1, j1 - 1, i2, j2)) ||
                             (j2 < ny && whole(i1, j1, i2, j2 + 1));
          if (!grows) spans_.push_back(region(i1, j1, i2, j2));
        }
}

MonitorLayout MonitorLayout::SeenFrom(int x, int y) const {
  MonitorLayout moved = *this;
  for (std::vector<ScreenRegion>* list : {&moved.pieces_, &moved.spans_})
    for (ScreenRegion& r : *list) r = {r.left - x, r.top - y, r.right - x, r.bottom - y};
  return moved;
}

bool MonitorLayout::Shows(const ScreenRegion& region) const {
  if (Empty(region)) return false;
  return std::any_of(spans_.begin(), spans_.end(), [&](const ScreenRegion& s) {
    return region.left >= s.left && region.top >= s.top && region.right <= s.right &&
           region.bottom <= s.bottom;
  });
}
