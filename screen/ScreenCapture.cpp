// Capturing and cropping (Windows).
#include <windows.h>

#include "screen/BitmapPrimitives.h"
#include "screen/ScreenState.h"

namespace {

// A new bitmap of the region's size compatible with reference, holding the
// pixels of source at the region's top-left corner.
bool CopyRegion(HDC reference, HDC source, const ScreenRegion& region, OwnedBitmap& out) {
  out.reset();
  if (!reference || region.Width() <= 0 || region.Height() <= 0) return false;
  OwnedBitmap copy(CreateCompatibleBitmap(reference, region.Width(), region.Height()));
  MemoryDC memory(reference);
  if (!copy || !memory) return false;
  bool copied;
  {
    SelectGuard select(memory, copy.get());
    copied = BitBlt(memory, 0, 0, region.Width(), region.Height(), source, region.left, region.top,
                    SRCCOPY) != 0;
  }
  if (copied) out = std::move(copy);
  return copied;
}

}  // namespace

OwnedBitmap LoadBitmapResource(WORD id) {
  return OwnedBitmap(LoadBitmapA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id)));
}

SIZE GetBitmapSize(HBITMAP bitmap) {
  BITMAP info{};
  if (!bitmap || !GetObjectA(bitmap, sizeof info, &info)) return {0, 0};
  return {info.bmWidth, info.bmHeight};
}

bool CaptureScreenRect(HWND window, const ScreenRegion& region, OwnedBitmap& out, bool drawFrame) {
  WindowDC dc(window);
  const bool copied = CopyRegion(dc, dc, region, out);
  if (drawFrame && dc) DrawFrame(dc, region, ScreenState.RegionPen.get());
  return copied;
}

bool CropBitmap(HBITMAP source, const ScreenRegion& region, OwnedBitmap& out) {
  out.reset();
  if (!source) return false;
  MemoryDC sourceDC(nullptr);
  SelectGuard select(sourceDC, source);
  return CopyRegion(sourceDC, sourceDC, region, out);
}

void CaptureRegion(HWND window, const ScreenRegion& region, OwnedBitmap& out, bool drawFrame) {
  if (window == GetDesktopWindow())
    CaptureScreenRect(window, region, out, drawFrame);
  else
    CropBitmap(ScreenState.CachedWindowBitmap.get(), region, out);
}

void CaptureWindow(HWND window, OwnedBitmap& bitmap) {
  bitmap.reset();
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
  SelectGuard select(dc, pen);
  const POINT outline[] = {{region.left, region.top},
                           {region.right, region.top},
                           {region.right, region.bottom},
                           {region.left, region.bottom},
                           {region.left, region.top}};
  Polyline(dc, outline, 5);
}
