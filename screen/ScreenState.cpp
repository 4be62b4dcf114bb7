#include "screen/ScreenState.h"

ScreenReadingState ScreenState;

void ResetScreenState() {
  ScreenState.CachedWindowBitmap.DeleteObject();
  ScreenState.MatchTolerance = 0;
}
