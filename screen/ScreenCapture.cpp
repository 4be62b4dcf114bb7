// Capturing and cropping (Windows).
#include <windows.h>

#include "platform/Dc.h"
#include "screen/BitmapPrimitives.h"
#include "screen/ScreenState.h"
#include "screen/WindowDC.h"

namespace {

// A new bitmap of the region's size compatible with reference, holding the
// pixels of source at the region's top-left corner. Only the part inside
// `bounds` (source coordinates) is copied, the rest stays black: a screen
// copy reaching past the screen's edge copies nothing at all under Wine.
bool CopyRegion(HDC reference, HDC source, const ScreenRegion& region, CBitmap& out,
                const RECT& bounds) {
  out.DeleteObject();
  if (!reference || region.Width() <= 0 || region.Height() <= 0) return false;
  CBitmap copy;
  CDC memory;
  if (!copy.CreateCompatibleBitmap(reference, region.Width(), region.Height()) ||
      !memory.CreateCompatibleDC(reference))
    return false;
  RECT part{};
  const RECT wanted{region.left, region.top, region.right + 1, region.bottom + 1};
  bool copied = true;
  if (IntersectRect(&part, &wanted, &bounds)) {
    ScopedSelect select(memory, copy);
    copied = BitBlt(memory, part.left - region.left, part.top - region.top, part.right - part.left,
                    part.bottom - part.top, source, part.left, part.top, SRCCOPY) != 0;
  }
  if (copied) out = std::move(copy);
  return copied;
}

// What a window's DC can copy from: the whole virtual screen for the
// desktop, else the window's outer rectangle.
RECT CopyableArea(HWND window) {
  if (window == GetDesktopWindow()) {
    const int left = GetSystemMetrics(SM_XVIRTUALSCREEN), top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    return {left, top, left + GetSystemMetrics(SM_CXVIRTUALSCREEN),
            top + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
  }
  RECT outer{};
  GetWindowRect(window, &outer);
  return {0, 0, outer.right - outer.left, outer.bottom - outer.top};
}

}  // namespace

CBitmap LoadBitmapResource(WORD id) {
  CBitmap bitmap;
  bitmap.LoadBitmap(id);
  return bitmap;
}

SIZE GetBitmapSize(HBITMAP bitmap) {
  BITMAP info{};
  if (!bitmap || !GetObjectA(bitmap, sizeof info, &info)) return {0, 0};
  return {info.bmWidth, info.bmHeight};
}

bool CaptureScreenRect(HWND window, const ScreenRegion& region, CBitmap& out, bool drawFrame) {
  WindowDC dc(window);
  const bool copied = CopyRegion(dc, dc, region, out, CopyableArea(window));
  if (drawFrame && dc) DrawFrame(dc, region, ScreenState.RegionPen);
  return copied;
}

bool CropBitmap(HBITMAP source, const ScreenRegion& region, CBitmap& out) {
  out.DeleteObject();
  if (!source) return false;
  CDC sourceDC;
  if (!sourceDC.CreateCompatibleDC(nullptr)) return false;
  ScopedSelect select(sourceDC, source);
  const SIZE size = GetBitmapSize(source);
  return CopyRegion(sourceDC, sourceDC, region, out, {0, 0, size.cx, size.cy});
}

void CaptureRegion(HWND window, const ScreenRegion& region, CBitmap& out, bool drawFrame) {
  if (window == GetDesktopWindow())
    CaptureScreenRect(window, region, out, drawFrame);
  else
    CropBitmap(ScreenState.CachedWindowBitmap, region, out);
}

void CaptureWindow(HWND window, CBitmap& bitmap) {
  bitmap.DeleteObject();
  RECT rect{};
  if (!GetWindowRect(window, &rect)) return;  // gone: the cycle reads an empty capture
  CaptureScreenRect(GetDesktopWindow(), {rect.left, rect.top, rect.right, rect.bottom}, bitmap,
                    false);
}

void ClientRectToWindow(HWND window, RECT& rect) {
  RECT outer{};
  GetWindowRect(window, &outer);
  POINT corners[2] = {{rect.left, rect.top}, {rect.right, rect.bottom}};
  for (POINT& p : corners) {
    ClientToScreen(window, &p);
    p.x -= outer.left;
    p.y -= outer.top;
  }
  rect = {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

void DrawFrame(HDC dc, const ScreenRegion& region, HPEN pen) {
  ScopedSelect select(dc, pen);
  const POINT outline[] = {{region.left, region.top},
                           {region.right, region.top},
                           {region.right, region.bottom},
                           {region.left, region.bottom},
                           {region.left, region.top}};
  Polyline(dc, outline, 5);
}
