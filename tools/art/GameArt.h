#pragma once
// The game's own pictures that the program recognises: its recognition
// templates, drawn here from one source for the program's resources and for
// the simulated game, which paints the very same pictures. Ids are the
// resource ids of res/resource.h.
#include <vector>

#include "tools/art/Canvas.h"

// Every recognition picture's id, in increasing order.
const std::vector<int>& RecognitionIds();

// The picture of that id at its resource size; a 0 x 0 canvas for any other id.
Canvas DrawRecognition(int id);

// The banner's left cap, 7 x 25: template 996 is all of it, 997 its first six
// columns, 998 its rows 1-23, so that each template centred on the cap's
// centre matches there.
Canvas DrawBannerCap();

// The digits as the readers match them: ink in the reader's digit colour on
// black. Large 7 x 14 (1: 5 wide, 8: 6 wide), small 6 x 13 (1: 5 wide).
// Every column of a glyph has ink in its top rows (the rows the glyph walk
// looks at: 0-9 of the large, 0-8 of the small).
Canvas DrawLargeDigit(int digit);
Canvas DrawSmallDigit(int digit);
int LargeDigitId(int digit);
int SmallDigitId(int digit);

// The groups DrawRecognition is made of: the small drop marks (240, 242-244)
// and the large tile outlines (245-248, 253-256), white on black.
Canvas DrawSmallDropMark(int id);
Canvas DrawTileOutline(int id);
