#include "tools/gamesim/CanvasOnScreen.h"

#include "platform/GdiObjects.h"
#include "screen/BitmapPrimitives.h"
#include "screen/CxImage.h"

bool ScreenShowsCanvas(const Canvas& canvas, POINT screenTopLeft, const std::vector<RECT>& skip) {
  const int left = GetSystemMetrics(SM_XVIRTUALSCREEN), top = GetSystemMetrics(SM_YVIRTUALSCREEN);
  const RECT screen{left, top, left + GetSystemMetrics(SM_CXVIRTUALSCREEN),
                    top + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
  const RECT placed{screenTopLeft.x, screenTopLeft.y, screenTopLeft.x + canvas.width,
                    screenTopLeft.y + canvas.height};
  RECT seen{};
  if (!IntersectRect(&seen, &placed, &screen)) return true;  // nothing of it is on the screen
  CBitmap capture;
  if (!CaptureScreenRect(GetDesktopWindow(), {seen.left, seen.top, seen.right - 1, seen.bottom - 1}, capture,
                         false))
    return false;
  CxImage image;
  if (!image.CreateFromHBITMAP(capture)) return false;
  if (image.GetBpp() != 24) return false;
  const long height = seen.bottom - seen.top;
  for (long y = 0; y < height; ++y) {
    const std::uint8_t* row = image.GetBits(static_cast<std::uint32_t>(height - 1 - y));  // blue, green, red
    for (long x = 0; x < seen.right - seen.left; ++x, row += 3) {
      const POINT at{seen.left + x, seen.top + y};
      const Rgb shown = static_cast<Rgb>(row[2]) << 16 | row[1] << 8 | row[0];
      if (shown == canvas.At(at.x - placed.left, at.y - placed.top)) continue;
      bool skipped = false;
      for (const RECT& r : skip) skipped = skipped || PtInRect(&r, at);
      if (!skipped) return false;
    }
  }
  return true;
}
