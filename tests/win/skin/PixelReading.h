#pragma once
// What the screen really shows: a window's client area read back from the
// screen, and a bitmap's own pixels.
#include <windows.h>

#include "tools/art/Canvas.h"

inline Rgb FromColorRef(COLORREF c) { return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c); }

// The pixels of a w x h rectangle of a device context from (x, y) on.
inline Canvas CaptureDC(HDC source, int x, int y, int w, int h) {
  Canvas canvas(w, h, 0);
  HDC memory = ::CreateCompatibleDC(source);
  BITMAPINFO info{};
  info.bmiHeader = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), w, -h, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HBITMAP bitmap = ::CreateDIBSection(source, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = ::SelectObject(memory, bitmap);
  ::BitBlt(memory, 0, 0, w, h, source, x, y, SRCCOPY);
  ::GdiFlush();
  const auto* pixels = static_cast<const DWORD*>(bits);
  for (int i = 0; i < w * h; ++i) canvas.pixels[static_cast<size_t>(i)] = pixels[i] & 0xFFFFFF;
  ::SelectObject(memory, old);
  ::DeleteObject(bitmap);
  ::DeleteDC(memory);
  return canvas;
}

// The pixels of rect (in screen coordinates) as the screen shows them.
inline Canvas CaptureScreen(const RECT& rect) {
  HDC screen = ::GetDC(nullptr);
  Canvas canvas = CaptureDC(screen, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
  ::ReleaseDC(nullptr, screen);
  return canvas;
}

inline Canvas CaptureClient(HWND hwnd) {
  RECT client{};
  ::GetClientRect(hwnd, &client);
  ::MapWindowPoints(hwnd, nullptr, reinterpret_cast<POINT*>(&client), 2);
  return CaptureScreen(client);
}

// The client area as the window has painted it, read through its own DC.
inline Canvas ClientAsPainted(HWND hwnd) {
  RECT client{};
  ::GetClientRect(hwnd, &client);
  HDC dc = ::GetDC(hwnd);
  Canvas canvas = CaptureDC(dc, 0, 0, client.right, client.bottom);
  ::ReleaseDC(hwnd, dc);
  return canvas;
}

// Whether the screen shows what the window has painted: the X screen gets a
// window's pixels a moment after its paint, so tests that read the screen
// poll this (pumping messages when the window is their own thread's).
inline bool ScreenShowsClient(HWND hwnd) { return CaptureClient(hwnd).pixels == ClientAsPainted(hwnd).pixels; }

// A bitmap's pixels, read through a memory DC.
inline Canvas ReadBitmap(HBITMAP bitmap) {
  BITMAP info{};
  ::GetObjectA(bitmap, sizeof info, &info);
  Canvas canvas(info.bmWidth, info.bmHeight, 0);
  HDC memory = ::CreateCompatibleDC(nullptr);
  HGDIOBJ old = ::SelectObject(memory, bitmap);
  for (int y = 0; y < info.bmHeight; ++y) {
    for (int x = 0; x < info.bmWidth; ++x) canvas.Set(x, y, FromColorRef(::GetPixel(memory, x, y)));
  }
  ::SelectObject(memory, old);
  ::DeleteDC(memory);
  return canvas;
}

// Counts the pixels of colour inside [left, right) x [top, bottom) of canvas.
inline int CountColour(const Canvas& canvas, const RECT& area, Rgb colour) {
  int count = 0;
  for (int y = area.top; y < area.bottom && y < canvas.height; ++y) {
    for (int x = area.left; x < area.right && x < canvas.width; ++x) count += canvas.At(x, y) == colour;
  }
  return count;
}
