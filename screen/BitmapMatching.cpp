// Template search and colour tests on GDI bitmaps (Windows): each loads the
// bitmaps into image buffers and runs the portable algorithm.
#include <windows.h>

#include "screen/BitmapPrimitives.h"
#include "screen/CxImage.h"
#include "screen/PixelMatching.h"
#include "screen/ScreenState.h"
#include "screen/WindowDC.h"

namespace {

void DrawOnWindow(HWND window, const ScreenRegion& region, HPEN pen) {
  WindowDC dc(window);
  if (dc) DrawFrame(dc, region, pen);
}

}  // namespace

bool FindSubImage(HBITMAP haystack, HBITMAP tmpl, POINT& centre) {
  CxImage hay, pattern;
  if (!hay.CreateFromHBITMAP(haystack) || !pattern.CreateFromHBITMAP(tmpl)) return false;
  ImagePoint found;
  if (!FindSubImage(hay, pattern, ScreenState.MatchTolerance, found)) return false;
  centre = {found.x, found.y};
  return true;
}

long CountColorPixels(HBITMAP bitmap, COLORREF color, int tolerance) {
  CxImage image;
  if (!image.CreateFromHBITMAP(bitmap)) return 0;
  return CountColorPixels(image, color, tolerance);
}

bool MaskColor(HBITMAP bitmap, COLORREF color, COLORREF other, CBitmap& out, int tolerance) {
  CxImage image;
  if (!image.CreateFromHBITMAP(bitmap)) return false;
  const bool passed = MaskColor(image, color, other, tolerance);
  out.Attach(image.MakeBitmap());  // releases the input first when out held it
  return passed;
}

bool CombineBitmaps(HBITMAP first, HBITMAP second, CBitmap& out, int threshold, int xOffset,
                    int yOffset) {
  CxImage image, other;
  image.CreateFromHBITMAP(first);
  other.CreateFromHBITMAP(second);
  image.Mix(other, CXMIX_XOR, xOffset, yOffset, false, threshold);
  out.Attach(image.MakeBitmap());
  return true;
}

bool FindTemplateInRegion(HWND window, HBITMAP tmpl, POINT& centre, const ScreenRegion& region,
                          bool drawMatchFrame, bool drawRegionFrame) {
  CBitmap captured;
  CaptureRegion(window, region, captured, false);
  if (drawRegionFrame) DrawOnWindow(window, region, ScreenState.RegionPen);
  POINT found{};
  if (!FindSubImage(captured, tmpl, found)) return false;
  centre = {found.x + region.left, found.y + region.top};
  if (drawMatchFrame) {
    const SIZE size = GetBitmapSize(tmpl);
    const int left = centre.x - size.cx / 2, top = centre.y - size.cy / 2;
    DrawOnWindow(window, {left, top, left + size.cx - 1, top + size.cy - 1},
                 ScreenState.MatchPen);
  }
  return true;
}

bool FindResourceInRegion(HWND window, WORD id, POINT& centre, const ScreenRegion& region,
                          bool drawMatchFrame, bool drawRegionFrame) {
  const CBitmap tmpl = LoadBitmapResource(id);
  return FindTemplateInRegion(window, tmpl, centre, region, drawMatchFrame, drawRegionFrame);
}

bool FindResourceInBitmap(HBITMAP bitmap, WORD id, POINT& centre) {
  const CBitmap tmpl = LoadBitmapResource(id);
  return FindSubImage(bitmap, tmpl, centre);
}

bool FindResourceInClient(HWND window, WORD id, POINT& centre, bool drawMatchFrame,
                          bool drawRegionFrame) {
  RECT client{};
  GetClientRect(window, &client);
  ClientRectToWindow(window, client);
  return FindResourceInRegion(window, id, centre,
                              {client.left, client.top, client.right, client.bottom},
                              drawMatchFrame, drawRegionFrame);
}

long CountColorInRegion(HWND window, COLORREF color, const ScreenRegion& region, int tolerance) {
  CBitmap captured;
  CaptureRegion(window, region, captured, false);
  return CountColorPixels(captured, color, tolerance);
}
