// The conversions between CxImage and GDI bitmaps (Windows).
#include <windows.h>

#include <cstring>

#include "screen/CxImage.h"
#include "platform/Dc.h"

static_assert(sizeof(CxBitmapInfoHeader) == sizeof(BITMAPINFOHEADER));
static_assert(sizeof(CxRgbQuad) == sizeof(RGBQUAD));

bool CxImage::CreateFromHBITMAP(HBITMAP bitmap, HPALETTE palette) {
  Destroy();
  if (!bitmap) return false;
  BITMAP info{};
  if (!GetObjectA(bitmap, sizeof info, &info)) return false;
  if (!Create(static_cast<std::uint32_t>(info.bmWidth), static_cast<std::uint32_t>(info.bmHeight),
              info.bmBitsPixel))
    return false;

  HDC screen = GetDC(nullptr);
  HPALETTE oldPalette = nullptr;
  if (palette) {
    oldPalette = SelectPalette(screen, palette, FALSE);
    RealizePalette(screen);
  }
  const int rows = GetDIBits(screen, bitmap, 0, GetHeight(), bits_,
                             reinterpret_cast<BITMAPINFO*>(dib_.get()), DIB_RGB_COLORS);
  if (oldPalette) SelectPalette(screen, oldPalette, FALSE);
  ReleaseDC(nullptr, screen);
  // GetDIBits may rewrite the header; the block keeps ours.
  std::memcpy(dib_.get(), &head_, sizeof head_);
  if (rows == 0) {
    SetError("GetDIBits failed");
    return false;
  }
  return true;
}

HBITMAP CxImage::MakeBitmap(HDC dc) const {
  if (!dib_) return nullptr;
  const auto* info = reinterpret_cast<const BITMAPINFO*>(dib_.get());
  if (dc)
    return CreateDIBitmap(dc, &info->bmiHeader, CBM_INIT, bits_, info, DIB_RGB_COLORS);
  CDC memory;
  memory.CreateCompatibleDC(nullptr);
  void* pixels = nullptr;
  HBITMAP bitmap = CreateDIBSection(memory, info, DIB_RGB_COLORS, &pixels, nullptr, 0);
  if (bitmap && pixels) std::memcpy(pixels, bits_, head_.biSizeImage);
  return bitmap;
}
