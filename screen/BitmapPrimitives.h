#pragma once
// The bitmap primitives of screen reading (Windows): loading templates,
// capturing and cropping, template search and colour tests on GDI bitmaps.
//
// Regions are inclusive; coordinates are relative to the window's outer
// rectangle (a region of the desktop window is in screen coordinates).
// Every bitmap a primitive hands out is owned by the CBitmap that receives it.
#include <windows.h>

#include "platform/GdiObjects.h"
#include "screen/ImageTypes.h"

// The program's own bitmap resource; empty when missing.
CBitmap LoadBitmapResource(WORD id);
SIZE GetBitmapSize(HBITMAP bitmap);

// Copies the region from the window's whole-window DC into a new bitmap;
// false when nothing could be copied. With drawFrame, a green frame is drawn
// around the region on the window.
bool CaptureScreenRect(HWND window, const ScreenRegion& region, CBitmap& out, bool drawFrame);
// A new bitmap, compatible with the source, holding the region's pixels.
bool CropBitmap(HBITMAP source, const ScreenRegion& region, CBitmap& out);
// The desktop window is captured afresh; any other window's region is cut
// from the cycle's capture, which does not look at the window again.
void CaptureRegion(HWND window, const ScreenRegion& region, CBitmap& out, bool drawFrame);
// Releases what the bitmap holds, then captures the window's rectangle from
// the screen into it. Play passes the cycle's capture.
void CaptureWindow(HWND window, CBitmap& bitmap);

// The template search under the current MatchTolerance; the centre of the
// first match, in the haystack's coordinates.
bool FindSubImage(HBITMAP haystack, HBITMAP tmpl, POINT& centre);
long CountColorPixels(HBITMAP bitmap, COLORREF color, int tolerance);
// out receives a two-colour copy (color where the test passes, other
// elsewhere); out may hold the very bitmap passed in, which is then replaced.
bool MaskColor(HBITMAP bitmap, COLORREF color, COLORREF other, CBitmap& out, int tolerance);
// out receives the first bitmap XORed with the second where they differ by
// more than the threshold per channel: black exactly where they are equal.
bool CombineBitmaps(HBITMAP first, HBITMAP second, CBitmap& out, int threshold, int xOffset,
                    int yOffset);

// Template searches in a region of the window; the centre is in window
// coordinates.
bool FindTemplateInRegion(HWND window, HBITMAP tmpl, POINT& centre, const ScreenRegion& region,
                          bool drawMatchFrame, bool drawRegionFrame);
bool FindResourceInRegion(HWND window, WORD id, POINT& centre, const ScreenRegion& region,
                          bool drawMatchFrame, bool drawRegionFrame);
bool FindResourceInBitmap(HBITMAP bitmap, WORD id, POINT& centre);
bool FindResourceInClient(HWND window, WORD id, POINT& centre, bool drawMatchFrame,
                          bool drawRegionFrame);
long CountColorInRegion(HWND window, COLORREF color, const ScreenRegion& region, int tolerance);

// A client rectangle in window coordinates.
void ClientRectToWindow(HWND window, RECT& rect);
// The closed outline of the region, in the pen; the DC's pen is restored.
void DrawFrame(HDC dc, const ScreenRegion& region, HPEN pen);
