#pragma once
// Puts a canvas on a device context as it is, pixel for pixel (Windows).
#include <windows.h>

#include "tools/art/Canvas.h"

inline void BlitCanvas(HDC dc, const Canvas& canvas, int x, int y) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = canvas.width;
  info.bmiHeader.biHeight = -canvas.height;  // rows from the top
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;            // 0x00RRGGBB is blue, green, red, 0 in memory
  info.bmiHeader.biCompression = BI_RGB;
  SetDIBitsToDevice(dc, x, y, static_cast<DWORD>(canvas.width), static_cast<DWORD>(canvas.height), 0, 0, 0,
                    static_cast<UINT>(canvas.height), canvas.pixels.data(), &info, DIB_RGB_COLORS);
}
