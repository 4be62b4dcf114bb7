#pragma once
// CxImage: a device-independent image in memory, as far as screen reading
// needs one. One block holds a copy of the 40-byte bitmap header, the palette
// (4 bytes per entry: blue, green, red, reserved) and the pixel rows, bottom
// row first, each row padded to a multiple of 4 bytes. A 24-bit pixel is
// three bytes, blue, green, red.
//
// The pixel work is portable; only the conversions from and to a GDI bitmap
// (CxImageBitmap.cpp) need Windows. This system never gives an image an
// alpha or a selection plane, so every pixel is opaque and selected.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "screen/ImageTypes.h"

// The standard Windows BITMAPINFOHEADER layout.
struct CxBitmapInfoHeader {
  std::uint32_t biSize;
  std::int32_t biWidth;
  std::int32_t biHeight;
  std::uint16_t biPlanes;
  std::uint16_t biBitCount;
  std::uint32_t biCompression;
  std::uint32_t biSizeImage;
  std::int32_t biXPelsPerMeter;
  std::int32_t biYPelsPerMeter;
  std::uint32_t biClrUsed;
  std::uint32_t biClrImportant;
};
static_assert(sizeof(CxBitmapInfoHeader) == 40);

// One palette entry or pixel colour, in the RGBQUAD layout.
struct CxRgbQuad {
  std::uint8_t rgbBlue = 0, rgbGreen = 0, rgbRed = 0, rgbReserved = 0;
};

// How CxImage::Mix combines a pixel c1 of the image with c2 of the other.
enum CxMixOp {
  CXMIX_ADD = 0,               // per channel c1 + c2, at most 255
  CXMIX_AND = 1,               // per channel c1 & c2
  CXMIX_XOR = 2,               // per channel c1 ^ c2 where |c1 - c2| > threshold, else 0
  CXMIX_OR = 3,                // per channel c1 | c2
  CXMIX_MASK = 4,              // background where c2 is black, else c1
  CXMIX_UNDER = 5,             // c1 unless c1 is the background, then c2
  CXMIX_OVER = 6,              // c1 where c2 is the background, else c2
  CXMIX_SUBTRACT = 7,          // per channel c1 - c2, at least 0
  CXMIX_BLEND = 8,             // c2 on background, c1 where far from it, else the mean
  CXMIX_OVER_TRANSPARENT = 9,  // c1 where the other pixel is transparent, else c2
};

#if defined(_WIN32)
// The GDI handle types, declared as windows.h declares them, so that this
// header stays free of it.
struct HBITMAP__;
struct HPALETTE__;
struct HDC__;
#endif

class CxImage {
 public:
  CxImage();
  virtual ~CxImage();
  CxImage(const CxImage&) = delete;
  CxImage& operator=(const CxImage&) = delete;

  // A fresh image of the given size; bits per pixel round up to 1, 4, 8 or
  // 24. Returns the new block, or null (with the error text set) for a zero
  // size, an image beyond the memory cap or a failed allocation.
  void* Create(std::uint32_t width, std::uint32_t height, std::uint32_t bpp,
               std::uint32_t imageType = 0);
  bool Destroy();

#if defined(_WIN32)
  // Copies a GDI bitmap (16- and 32-bit bitmaps become 24-bit images).
  bool CreateFromHBITMAP(HBITMAP__* bitmap, HPALETTE__* palette = nullptr);
  // A new GDI bitmap of the image (a DIB section when no device context is
  // given), or null for an empty image. The caller owns it.
  HBITMAP__* MakeBitmap(HDC__* dc = nullptr) const;
#endif

  bool IsValid() const { return dib_ != nullptr; }
  std::uint32_t GetWidth() const { return static_cast<std::uint32_t>(head_.biWidth); }
  std::uint32_t GetHeight() const { return static_cast<std::uint32_t>(head_.biHeight); }
  std::uint32_t GetEffWidth() const { return effWidth_; }
  std::uint16_t GetBpp() const { return head_.biBitCount; }
  std::uint32_t GetNumColors() const { return head_.biClrUsed; }
  std::uint32_t GetType() const { return type_; }
  const CxBitmapInfoHeader& GetHeader() const { return head_; }
  // The whole block: header copy, palette, pixel rows.
  const std::uint8_t* GetDIB() const { return dib_.get(); }
  std::size_t GetDIBSize() const { return dibSize_; }
  const char* GetLastError() const { return lastError_; }

  // Pixel rows, row 0 being the bottom row; null for an empty image or a row
  // outside it.
  std::uint8_t* GetBits(std::uint32_t row = 0);
  const std::uint8_t* GetBits(std::uint32_t row = 0) const;

  bool IsIndexed() const { return head_.biClrUsed != 0; }
  CxRgbQuad GetPaletteColor(std::uint8_t index) const;
  void SetPaletteColor(std::uint8_t index, CxRgbQuad color);
  std::uint8_t GetNearestIndex(CxRgbQuad color) const;

  // x from the left, y from the bottom row.
  bool IsInside(long x, long y) const;
  std::uint8_t GetPixelIndex(long x, long y) const;
  void SetPixelIndex(long x, long y, std::uint8_t index);
  CxRgbQuad GetPixelColor(long x, long y, bool getAlpha = true) const;
  void SetPixelColor(long x, long y, CxRgbQuad color, bool setAlpha = false);
  void SetPixelColor(long x, long y, ColorRef color);
  bool IsTransparent(long x, long y) const;

  // Combines the other image into this one over their overlap, pixel by
  // pixel; the other image is read at (x + xOffset, y + yOffset).
  void Mix(const CxImage& other, CxMixOp op, long xOffset = 0, long yOffset = 0,
           bool mixAlpha = false, int threshold = 0);

  // Images above this many bytes of pixel data are refused.
  static constexpr std::uint64_t MAX_MEMORY = 256u << 20;

 private:
  void Startup();
  void SetError(const char* text);
  CxRgbQuad MixPixel(CxRgbQuad c1, CxRgbQuad c2, bool otherTransparent, CxMixOp op,
                     int threshold) const;

  CxBitmapInfoHeader head_{};
  std::unique_ptr<std::uint8_t[]> dib_;
  std::size_t dibSize_ = 0;
  std::uint8_t* bits_ = nullptr;  // first pixel row inside dib_
  std::uint32_t effWidth_ = 0;
  std::uint32_t type_ = 0;
  std::uint32_t dpi_ = 96;
  long backgroundIndex_ = -1;
  CxRgbQuad transparentColor_{};
  char lastError_[256] = {};
  // GetNearestIndex remembers its last query.
  mutable CxRgbQuad lastQuery_{};
  mutable int lastAnswer_ = -1;
};
