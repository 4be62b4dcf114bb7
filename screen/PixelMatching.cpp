#include "screen/PixelMatching.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// The accepted range of one channel value under a tolerance: lo to lo + span.
// A negative tolerance accepts nothing.
struct ChannelRange {
  int lo, span;
  ChannelRange(int value, int tolerance) {
    if (tolerance < 0) {
      lo = 256;  // above every channel value
      span = 0;
      return;
    }
    tolerance = std::min(tolerance, 255);
    lo = std::max(0, value - tolerance);
    span = std::min(255, value + tolerance) - lo;
  }
  bool Accepts(int v) const { return static_cast<unsigned>(v - lo) <= static_cast<unsigned>(span); }
};

bool SameRgb(CxRgbQuad a, CxRgbQuad b) {
  return a.rgbBlue == b.rgbBlue && a.rgbGreen == b.rgbGreen && a.rgbRed == b.rgbRed;
}

// Row y counted from the top of the image.
const std::uint8_t* TopRow(const CxImage& image, std::uint32_t y) {
  return image.GetBits(image.GetHeight() - 1 - y);
}

bool MatchesAt24(const CxImage& haystack, const CxImage& tmpl,
                 const std::vector<ChannelRange>& ranges, std::uint32_t x, std::uint32_t y) {
  const std::size_t rowBytes = static_cast<std::size_t>(tmpl.GetWidth()) * 3;
  for (std::uint32_t ty = 0; ty < tmpl.GetHeight(); ++ty) {
    const std::uint8_t* h = TopRow(haystack, y + ty) + static_cast<std::size_t>(x) * 3;
    const ChannelRange* r = ranges.data() + ty * rowBytes;
    for (std::size_t i = 0; i < rowBytes; ++i)
      if (!r[i].Accepts(h[i])) return false;
  }
  return true;
}

bool MatchesExactly24(const CxImage& haystack, const CxImage& tmpl, std::uint32_t x,
                      std::uint32_t y) {
  const std::size_t rowBytes = static_cast<std::size_t>(tmpl.GetWidth()) * 3;
  for (std::uint32_t ty = 0; ty < tmpl.GetHeight(); ++ty)
    if (std::memcmp(TopRow(haystack, y + ty) + static_cast<std::size_t>(x) * 3, TopRow(tmpl, ty),
                    rowBytes) != 0)
      return false;
  return true;
}

bool MatchesIndexed(const CxImage& haystack, const CxImage& tmpl, std::uint32_t x,
                    std::uint32_t y) {
  const long hh = haystack.GetHeight(), th = tmpl.GetHeight();
  for (long ty = 0; ty < th; ++ty)
    for (long tx = 0; tx < static_cast<long>(tmpl.GetWidth()); ++tx)
      if (!SameRgb(tmpl.GetPixelColor(tx, th - 1 - ty),
                   haystack.GetPixelColor(x + tx, hh - 1 - (y + ty))))
        return false;
  return true;
}

}  // namespace

// Testing the probe first rejects most candidates at once where the haystack
// shows the template's background (a flat area of the game), whatever the
// order in which the rest is compared; the first match found stays the same.
ImagePoint ProbePixel(const CxImage& tmpl) {
  const std::uint32_t tw = tmpl.GetWidth(), th = tmpl.GetHeight();
  // 64 bits: a pixel's differences are scaled by the pixel count, which
  // passes 32 bits for large templates (long has 32 bits on Windows).
  std::int64_t sum[3] = {};
  for (std::uint32_t ty = 0; ty < th; ++ty)
    for (std::uint32_t i = 0; i < tw * 3; ++i) sum[i % 3] += TopRow(tmpl, ty)[i];
  const std::int64_t n = static_cast<std::int64_t>(tw) * th;
  ImagePoint probe;
  std::int64_t best = -1;
  for (std::uint32_t ty = 0; ty < th; ++ty)
    for (std::uint32_t tx = 0; tx < tw; ++tx) {
      const std::uint8_t* p = TopRow(tmpl, ty) + tx * 3;
      std::int64_t distance = 0;
      for (int c = 0; c < 3; ++c) distance += std::llabs(p[c] * n - sum[c]);
      if (distance > best) {
        best = distance;
        probe = {static_cast<int>(tx), static_cast<int>(ty)};
      }
    }
  return probe;
}

bool FindSubImage(const CxImage& haystack, const CxImage& tmpl, int tolerance,
                  ImagePoint& centre) {
  if (!haystack.IsValid() || !tmpl.IsValid()) return false;
  const std::uint32_t hw = haystack.GetWidth(), hh = haystack.GetHeight();
  const std::uint32_t tw = tmpl.GetWidth(), th = tmpl.GetHeight();
  if (tw > hw || th > hh) return false;

  const bool indexed = haystack.IsIndexed() || tmpl.IsIndexed();
  const bool exact = !indexed && tolerance == 0;
  if (!indexed && tolerance < 0) return false;  // no channel is within a negative tolerance
  std::vector<ChannelRange> ranges;
  if (!indexed && !exact) {
    ranges.reserve(static_cast<std::size_t>(tw) * th * 3);
    for (std::uint32_t ty = 0; ty < th; ++ty) {
      const std::uint8_t* row = TopRow(tmpl, ty);
      for (std::uint32_t i = 0; i < tw * 3; ++i) ranges.emplace_back(row[i], tolerance);
    }
  }

  // Every 24-bit candidate first tests the probe pixel.
  const ImagePoint probe = indexed ? ImagePoint{} : ProbePixel(tmpl);
  const std::uint8_t* probeColor = indexed ? nullptr : TopRow(tmpl, probe.y) + probe.x * 3;
  const ChannelRange probeRanges[3] = {
      {probeColor ? probeColor[0] : 0, tolerance},
      {probeColor ? probeColor[1] : 0, tolerance},
      {probeColor ? probeColor[2] : 0, tolerance},
  };

  for (std::uint32_t y = 0; y + th <= hh; ++y) {
    const std::uint8_t* probeRow = indexed ? nullptr : TopRow(haystack, y + probe.y) + probe.x * 3;
    for (std::uint32_t x = 0; x + tw <= hw; ++x) {
      if (!indexed) {
        const std::uint8_t* p = probeRow + x * 3;
        if (!probeRanges[0].Accepts(p[0]) || !probeRanges[1].Accepts(p[1]) ||
            !probeRanges[2].Accepts(p[2]))
          continue;
      }
      const bool match = indexed ? MatchesIndexed(haystack, tmpl, x, y)
                         : exact ? MatchesExactly24(haystack, tmpl, x, y)
                                 : MatchesAt24(haystack, tmpl, ranges, x, y);
      if (match) {
        centre = {static_cast<int>(x + tw / 2), static_cast<int>(y + th / 2)};
        return true;
      }
    }
  }
  return false;
}

long CountColorPixels(const CxImage& image, ColorRef color, int tolerance) {
  if (!image.IsValid()) return 0;
  const ChannelRange blue(BlueOf(color), tolerance), green(GreenOf(color), tolerance),
      red(RedOf(color), tolerance);
  const std::uint32_t w = image.GetWidth(), h = image.GetHeight();
  long count = 0;
  if (image.IsIndexed()) {
    for (std::uint32_t y = 0; y < h; ++y)
      for (std::uint32_t x = 0; x < w; ++x) {
        const CxRgbQuad p = image.GetPixelColor(x, y);
        count += blue.Accepts(p.rgbBlue) && green.Accepts(p.rgbGreen) && red.Accepts(p.rgbRed);
      }
    return count;
  }
  for (std::uint32_t y = 0; y < h; ++y) {
    const std::uint8_t* p = image.GetBits(y);
    long rowCount = 0;
    for (std::uint32_t x = 0; x < w; ++x, p += 3)
      rowCount += blue.Accepts(p[0]) & green.Accepts(p[1]) & red.Accepts(p[2]);
    count += rowCount;
  }
  return count;
}

bool MaskColor(CxImage& image, ColorRef color, ColorRef other, int tolerance) {
  if (!image.IsValid()) return false;
  const ChannelRange blue(BlueOf(color), tolerance), green(GreenOf(color), tolerance),
      red(RedOf(color), tolerance);
  long passed = 0;
  for (long y = 0; y < static_cast<long>(image.GetHeight()); ++y)
    for (long x = 0; x < static_cast<long>(image.GetWidth()); ++x) {
      const CxRgbQuad p = image.GetPixelColor(x, y);
      const bool ok =
          blue.Accepts(p.rgbBlue) && green.Accepts(p.rgbGreen) && red.Accepts(p.rgbRed);
      passed += ok;
      image.SetPixelColor(x, y, ok ? color : other);
    }
  return passed > 0;
}
