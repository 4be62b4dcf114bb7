#pragma once
// The program's pictures, each drawn from scratch at its resource size.
#include <string>

#include "tools/art/Canvas.h"

// The main dialog's background (227 x 328).
Canvas DrawSkin();

// A 90 x 28 button picture.
enum class ButtonState { Normal, Hover, Down, Disabled };
enum class ButtonStyle { Plain, Stop };
Canvas DrawButton(const std::string& caption, ButtonStyle style, ButtonState state);

// Board display pictures.
Canvas DrawHintMarker();                // 23 x 23
Canvas DrawTileFace();                  // 29 x 16
Canvas DrawPipPicture(int pips);        // 8 x 8 for 0, else 10 x 10
Canvas DrawHalfOverlay(Rgb tint, bool left);  // 15 x 14
Canvas DrawSideMarker(bool cross);      // 76 x 68
Canvas DrawEndFrame();                  // 16 x 16
Canvas DrawEndInner();                  // 14 x 14
Canvas DrawScore(int points);           // 13 x 9
Canvas DrawNoHint();                    // 74 x 17

// Icons: the program (32 and 16 pixels), sound play and sound browse (16).
Canvas DrawProgramIcon(int size);
Canvas DrawPlayIcon();
Canvas DrawBrowseIcon();
