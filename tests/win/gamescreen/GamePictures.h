#pragma once
// The program's recognition pictures as image buffers, and crafted captures
// for the readers and drop checks: a test paints the pictures where the game
// would show them and makes the result the cycle's capture.
#include <windows.h>

#include "screen/BitmapPrimitives.h"
#include "screen/CxImage.h"
#include "screen/InputPrimitives.h"
#include "screen/ScreenState.h"
#include "tests/support/ImageBuilder.h"

// A bitmap resource of the program; an empty image when it is missing.
inline void LoadPicture(WORD id, CxImage& picture) {
  const CBitmap bitmap = LoadBitmapResource(id);
  picture.CreateFromHBITMAP(bitmap);
}

inline SIZE PictureSize(WORD id) { return GetBitmapSize(LoadBitmapResource(id)); }

// Paints a black-and-white mask picture: its white pixels in `ink`, its
// black ones in `paper`.
inline void PaintMaskPicture(CxImage& image, WORD id, int left, int top, ColorRef ink,
                             ColorRef paper) {
  CxImage mask;
  LoadPicture(id, mask);
  const int w = static_cast<int>(mask.GetWidth()), h = static_cast<int>(mask.GetHeight());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      PaintPixel(image, left + x, top + y, PixelAt(mask, x, y) == 0 ? paper : ink);
}

// Makes the image the cycle's capture, which every reader and drop check of
// a window other than the desktop crops from.
inline void UseAsCapture(const CxImage& image) {
  ScreenState.CachedWindowBitmap.Attach(image.MakeBitmap());
}

// Whether the window shows the picture on screen within a few seconds: a
// window is found before it has painted. Leaves the window's capture as the
// cycle's.
inline bool ShowsPicture(HWND window, WORD id, DWORD timeoutMs = 5000) {
  for (const DWORD start = GetTickCount(); GetTickCount() - start < timeoutMs; WaitPumping(20)) {
    CaptureWindow(window, ScreenState.CachedWindowBitmap);
    POINT centre{};
    if (FindResourceInClient(window, id, centre, false, false)) return true;
  }
  return false;
}
