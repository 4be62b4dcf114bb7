#pragma once
// The game's in-game play-again banner, looked for in a region of the
// cycle's capture (Windows). Both the game location and the play-again test
// use it.
#include <windows.h>

#include "screen/CycleImage.h"
#include "screen/ImageTypes.h"

// Searches the region of the cycle's capture for the banner pictures 998,
// then 997, then 996 with MatchTolerance 35; the first found is the banner
// when a dark band and an orange mark lie beside it on the screen. On success its centre
// goes to centre. MatchTolerance is 0 again on return.
bool FindPlayAgainBanner(CycleImage& capture, const ScreenRegion& region, POINT& centre);
