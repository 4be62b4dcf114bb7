#include "screen/ScreenState.h"

ScreenReadingState ScreenState;

void ResetScreenState() {
  ScreenState.CachedWindowBitmap.reset();
  ScreenState.MatchTolerance = 0;
}
