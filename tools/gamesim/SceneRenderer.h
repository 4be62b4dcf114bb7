#pragma once
// Paints a scene the way the game draws it, every element where the program
// reads it (tools/gamesim/Layout.h), with the recognition pictures of
// tools/art.
#include "tools/art/Canvas.h"
#include "tools/gamesim/Layout.h"
#include "tools/gamesim/Scene.h"

namespace gamesim {

struct Point {
  int x = 0, y = 0;
  friend bool operator==(Point, Point) = default;
};

// A rectangle by its top-left corner and its size.
struct WindowRect {
  int x = 0, y = 0, width = 0, height = 0;
};

// The game area of the scene with its anchor at that pixel of the canvas;
// what falls outside the canvas is cut off.
void PaintGame(Canvas& canvas, const Scene& scene, Point anchor);

// The page of that size (the window's client area): the game on it with its
// anchor at that pixel of the page, and the page zoomed about its top-left
// corner when the zoom is not 100 (blended, as a browser scales a page, so
// that no picture keeps its pixels).
Canvas RenderPage(int width, int height, const Scene& scene, Point anchor, int zoomPercent);

// The play zone shows the scene's marks now: while a tile is held, or all
// the while when the scene asks for it.
bool MarksShown(const Scene& scene);

// The point (from the anchor) lies on the shown picture a tile is dropped on:
// the small mark, or the large outline's second picture.
bool OnShownMark(layout::Offset at, const Scene& scene);

// The anchor that centres the game area in that part of the window (the
// client area, window-relative), in the same coordinates.
Point CentredAnchor(const WindowRect& client);

}  // namespace gamesim
