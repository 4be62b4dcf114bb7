#include "screen/CxImage.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

bool SameColor(CxRgbQuad a, CxRgbQuad b) {
  return a.rgbBlue == b.rgbBlue && a.rgbGreen == b.rgbGreen && a.rgbRed == b.rgbRed;
}

template <typename F>
CxRgbQuad PerChannel(CxRgbQuad a, CxRgbQuad b, F f) {
  CxRgbQuad out;
  out.rgbBlue = static_cast<std::uint8_t>(f(a.rgbBlue, b.rgbBlue));
  out.rgbGreen = static_cast<std::uint8_t>(f(a.rgbGreen, b.rgbGreen));
  out.rgbRed = static_cast<std::uint8_t>(f(a.rgbRed, b.rgbRed));
  return out;
}

}  // namespace

CxImage::CxImage() { Startup(); }

CxImage::~CxImage() { Destroy(); }

void CxImage::Startup() {
  head_ = {};
  dib_.reset();
  dibSize_ = 0;
  bits_ = nullptr;
  effWidth_ = 0;
  type_ = 0;
  dpi_ = 96;
  backgroundIndex_ = -1;
  transparentColor_ = {};
  lastError_[0] = '\0';
  lastAnswer_ = -1;
}

bool CxImage::Destroy() {
  dib_.reset();
  dibSize_ = 0;
  bits_ = nullptr;
  return true;
}

void CxImage::SetError(const char* text) {
  std::strncpy(lastError_, text, sizeof lastError_ - 1);
  lastError_[sizeof lastError_ - 1] = '\0';
}

void* CxImage::Create(std::uint32_t width, std::uint32_t height, std::uint32_t bpp,
                      std::uint32_t imageType) {
  Destroy();
  head_ = {};
  effWidth_ = 0;
  lastAnswer_ = -1;
  if (width == 0 || height == 0) {
    SetError("CxImage::Create : width and height must be greater than zero");
    return nullptr;
  }
  bpp = bpp <= 1 ? 1 : bpp <= 4 ? 4 : bpp <= 8 ? 8 : 24;
  const std::uint64_t effWidth = (static_cast<std::uint64_t>(width) * bpp + 31) / 32 * 4;
  const std::uint64_t imageSize = effWidth * height;
  // Width and height must also fit the header's signed fields.
  if (imageSize > MAX_MEMORY || width > 0x7FFFFFFFu || height > 0x7FFFFFFFu) {
    SetError("CXIMAGE_MAX_MEMORY exceeded");
    return nullptr;
  }
  const std::uint32_t numColors = bpp == 24 ? 0 : 1u << bpp;
  const int dpi = dpi_ < 1 ? 96 : static_cast<int>(dpi_);
  const auto pixelsPerMeter = static_cast<std::int32_t>(dpi * 10000 / 254.0 + 0.5);

  CxBitmapInfoHeader head{};
  head.biSize = sizeof(CxBitmapInfoHeader);
  head.biWidth = static_cast<std::int32_t>(width);
  head.biHeight = static_cast<std::int32_t>(height);
  head.biPlanes = 1;
  head.biBitCount = static_cast<std::uint16_t>(bpp);
  head.biCompression = 0;
  head.biSizeImage = static_cast<std::uint32_t>(imageSize);
  head.biXPelsPerMeter = pixelsPerMeter;
  head.biYPelsPerMeter = pixelsPerMeter;
  head.biClrUsed = numColors;
  head.biClrImportant = 0;

  const std::size_t size = sizeof head + numColors * sizeof(CxRgbQuad) + imageSize;
  dib_.reset(new (std::nothrow) std::uint8_t[size]());
  if (!dib_) {
    SetError("CxImage::Create can't allocate memory");
    return nullptr;
  }
  head_ = head;
  effWidth_ = static_cast<std::uint32_t>(effWidth);
  type_ = imageType;
  dibSize_ = size;
  std::memcpy(dib_.get(), &head_, sizeof head_);
  bits_ = dib_.get() + sizeof head_ + numColors * sizeof(CxRgbQuad);
  return dib_.get();
}

std::uint8_t* CxImage::GetBits(std::uint32_t row) {
  if (!bits_ || row >= GetHeight()) return nullptr;
  return bits_ + static_cast<std::size_t>(row) * effWidth_;
}

const std::uint8_t* CxImage::GetBits(std::uint32_t row) const {
  return const_cast<CxImage*>(this)->GetBits(row);
}

CxRgbQuad CxImage::GetPaletteColor(std::uint8_t index) const {
  if (!dib_ || index >= head_.biClrUsed) return {};
  CxRgbQuad color;
  std::memcpy(&color, dib_.get() + sizeof head_ + index * sizeof(CxRgbQuad), sizeof color);
  return color;
}

void CxImage::SetPaletteColor(std::uint8_t index, CxRgbQuad color) {
  if (!dib_ || index >= head_.biClrUsed) return;
  std::memcpy(dib_.get() + sizeof head_ + index * sizeof(CxRgbQuad), &color, sizeof color);
  lastAnswer_ = -1;
}

std::uint8_t CxImage::GetNearestIndex(CxRgbQuad color) const {
  if (!dib_ || head_.biClrUsed == 0) return 0;
  if (lastAnswer_ >= 0 && SameColor(color, lastQuery_)) return static_cast<std::uint8_t>(lastAnswer_);
  long best = 0x7FFFFFFF;
  int answer = 0;
  for (std::uint32_t i = 0; i < head_.biClrUsed; ++i) {
    const CxRgbQuad p = GetPaletteColor(static_cast<std::uint8_t>(i));
    const long db = p.rgbBlue - color.rgbBlue, dg = p.rgbGreen - color.rgbGreen,
               dr = p.rgbRed - color.rgbRed;
    const long distance = db * db + dg * dg + dr * dr;
    if (distance < best) {
      best = distance;
      answer = static_cast<int>(i);
      if (distance == 0) break;
    }
  }
  lastQuery_ = color;
  lastAnswer_ = answer;
  return static_cast<std::uint8_t>(answer);
}

bool CxImage::IsInside(long x, long y) const {
  return bits_ && x >= 0 && y >= 0 && x < static_cast<long>(GetWidth()) &&
         y < static_cast<long>(GetHeight());
}

std::uint8_t CxImage::GetPixelIndex(long x, long y) const {
  if (!IsInside(x, y)) {
    if (backgroundIndex_ >= 0) return static_cast<std::uint8_t>(backgroundIndex_);
    return IsInside(0, 0) ? GetPixelIndex(0, 0) : 0;
  }
  const std::uint8_t* row = GetBits(static_cast<std::uint32_t>(y));
  switch (GetBpp()) {
    case 8:
      return row[x];
    case 4:
      return (x & 1) ? row[x >> 1] & 0x0F : row[x >> 1] >> 4;
    case 1:
      return (row[x >> 3] >> (7 - (x & 7))) & 1;
    default:
      return 0;
  }
}

void CxImage::SetPixelIndex(long x, long y, std::uint8_t index) {
  if (!IsInside(x, y) || !IsIndexed()) return;
  std::uint8_t* row = GetBits(static_cast<std::uint32_t>(y));
  switch (GetBpp()) {
    case 8:
      row[x] = index;
      break;
    case 4: {
      std::uint8_t& b = row[x >> 1];
      b = (x & 1) ? static_cast<std::uint8_t>((b & 0xF0) | (index & 0x0F))
                  : static_cast<std::uint8_t>((b & 0x0F) | (index & 0x0F) << 4);
      break;
    }
    case 1: {
      const std::uint8_t bit = static_cast<std::uint8_t>(0x80 >> (x & 7));
      std::uint8_t& b = row[x >> 3];
      b = (index & 1) ? static_cast<std::uint8_t>(b | bit) : static_cast<std::uint8_t>(b & ~bit);
      break;
    }
  }
}

CxRgbQuad CxImage::GetPixelColor(long x, long y, bool /*getAlpha: no alpha planes here*/) const {
  if (!bits_) return transparentColor_;
  if (!IsInside(x, y)) {
    if (IsIndexed() && backgroundIndex_ >= 0)
      return GetPaletteColor(static_cast<std::uint8_t>(backgroundIndex_));
    return GetPixelColor(0, 0);
  }
  if (IsIndexed()) return GetPaletteColor(GetPixelIndex(x, y));
  const std::uint8_t* p = GetBits(static_cast<std::uint32_t>(y)) + x * 3;
  CxRgbQuad color;
  color.rgbBlue = p[0];
  color.rgbGreen = p[1];
  color.rgbRed = p[2];
  return color;
}

void CxImage::SetPixelColor(long x, long y, CxRgbQuad color, bool /*setAlpha*/) {
  if (!IsInside(x, y)) return;
  if (IsIndexed()) {
    SetPixelIndex(x, y, GetNearestIndex(color));
    return;
  }
  std::uint8_t* p = GetBits(static_cast<std::uint32_t>(y)) + x * 3;
  p[0] = color.rgbBlue;
  p[1] = color.rgbGreen;
  p[2] = color.rgbRed;
}

void CxImage::SetPixelColor(long x, long y, ColorRef color) {
  CxRgbQuad q;
  q.rgbRed = static_cast<std::uint8_t>(RedOf(color));
  q.rgbGreen = static_cast<std::uint8_t>(GreenOf(color));
  q.rgbBlue = static_cast<std::uint8_t>(BlueOf(color));
  SetPixelColor(x, y, q);
}

bool CxImage::IsTransparent(long x, long y) const {
  if (!bits_ || backgroundIndex_ < 0) return false;
  if (IsIndexed()) return GetPixelIndex(x, y) == backgroundIndex_;
  return SameColor(GetPixelColor(x, y), transparentColor_);
}

CxRgbQuad CxImage::MixPixel(CxRgbQuad c1, CxRgbQuad c2, bool otherTransparent, CxMixOp op,
                            int threshold) const {
  const CxRgbQuad background = transparentColor_;
  switch (op) {
    case CXMIX_ADD:
      return PerChannel(c1, c2, [](int a, int b) { return std::min(255, a + b); });
    case CXMIX_AND:
      return PerChannel(c1, c2, [](int a, int b) { return a & b; });
    case CXMIX_XOR:
      return PerChannel(c1, c2,
                        [threshold](int a, int b) { return std::abs(a - b) > threshold ? a ^ b : 0; });
    case CXMIX_OR:
      return PerChannel(c1, c2, [](int a, int b) { return a | b; });
    case CXMIX_MASK:
      return SameColor(c2, CxRgbQuad{}) ? background : c1;
    case CXMIX_UNDER:
      return SameColor(c1, background) ? c2 : c1;
    case CXMIX_OVER:
      return SameColor(c2, background) ? c1 : c2;
    case CXMIX_SUBTRACT:
      return PerChannel(c1, c2, [](int a, int b) { return std::max(0, a - b); });
    case CXMIX_BLEND: {
      if (SameColor(c1, background)) return c2;
      const int distance = std::abs(c1.rgbBlue - background.rgbBlue) +
                           std::abs(c1.rgbGreen - background.rgbGreen) +
                           std::abs(c1.rgbRed - background.rgbRed);
      if (distance >= 3 * 17) return c1;
      return PerChannel(c1, c2, [](int a, int b) { return (a + b) / 2; });
    }
    case CXMIX_OVER_TRANSPARENT:
      return otherTransparent ? c1 : c2;
  }
  return c1;
}

void CxImage::Mix(const CxImage& other, CxMixOp op, long xOffset, long yOffset,
                  bool /*mixAlpha: no alpha planes here*/, int threshold) {
  if (op < CXMIX_ADD || op > CXMIX_OVER_TRANSPARENT) return;
  // The overlap; the differences are unsigned, so an offset beyond the other
  // image reads its out-of-range colour instead of shrinking the area.
  const std::uint32_t width =
      std::min(GetWidth(), other.GetWidth() - static_cast<std::uint32_t>(xOffset));
  const std::uint32_t height =
      std::min(GetHeight(), other.GetHeight() - static_cast<std::uint32_t>(yOffset));
  for (std::uint32_t y = 0; y < height; ++y) {
    for (std::uint32_t x = 0; x < width; ++x) {
      const long ox = static_cast<long>(x) + xOffset, oy = static_cast<long>(y) + yOffset;
      const CxRgbQuad mixed = MixPixel(GetPixelColor(x, y), other.GetPixelColor(ox, oy),
                                       other.IsTransparent(ox, oy), op, threshold);
      SetPixelColor(x, y, mixed);
    }
  }
}
