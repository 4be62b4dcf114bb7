#pragma once
// Paints a scene the way the game draws it, every element where the program
// reads it (tools/gamesim/Layout.h), with the recognition pictures of
// tools/art.
#include "tools/art/Canvas.h"
#include "tools/gamesim/Scene.h"

namespace gamesim {

struct Point {
  int x = 0, y = 0;
  friend bool operator==(Point, Point) = default;
};

// The game area of the scene with its anchor at that pixel of the canvas;
// what falls outside the canvas is cut off.
void PaintGame(Canvas& canvas, const Scene& scene, Point anchor);

// The whole window: the page, the game on it, and the page zoomed about the
// window's top-left corner when the zoom is not 100 (blended, as a browser
// scales a page, so that no picture keeps its pixels).
Canvas RenderWindow(int width, int height, const Scene& scene, Point anchor, int zoomPercent);

// The anchor that centres the game area in a window of that size.
Point CentredAnchor(int width, int height);

}  // namespace gamesim
