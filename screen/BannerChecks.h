#pragma once
// The two checks that tell the game's play-again banner from a picture like
// it, beside a match of the banner's templates centred at m (capture
// coordinates). Portable. Pixels beyond the screen pass neither.

#include "screen/CapturedImage.h"
#include "screen/ImageTypes.h"

// At least 50 pixels of the band's dark grey 0x212121, or else of black,
// each within 5, in (m.x+35, m.y-8)-(m.x+140, m.y+10).
bool DarkBandBeside(const CapturedImage& capture, ImagePoint m);

// At least 10 orange pixels (0x0096FF within the tolerance) in
// (m.x+20, m.y+12)-(m.x+30, m.y+28), or else in (m.x+20, m.y-23)-(m.x+30, m.y-7).
bool OrangeMarkBeside(const CapturedImage& capture, ImagePoint m, int tolerance);
