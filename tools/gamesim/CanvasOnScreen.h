#pragma once
// Whether the screen shows a canvas as it was painted (Windows): what a
// reader capturing the screen now would see, once the paint has reached it.
#include <windows.h>

#include <vector>

#include "tools/art/Canvas.h"

// The screen shows the canvas, pixel for pixel, with its top-left corner at
// that screen point; pixels inside `skip` (screen rectangles, e.g. windows
// standing over it) and off the screen are not compared.
bool ScreenShowsCanvas(const Canvas& canvas, POINT screenTopLeft, const std::vector<RECT>& skip = {});
