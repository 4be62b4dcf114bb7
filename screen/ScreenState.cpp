#include "screen/ScreenState.h"

ScreenReadingState ScreenState;

void ResetScreenState() {
  ScreenState.CachedWindowBitmap.DeleteObject();
  ScreenState.MatchTolerance = 0;
  ScreenState.CachedGameWindow = nullptr;
  ScreenState.LastMatchPoint = {};
  ScreenState.SearchRegion = 0;
  ScreenState.PreviousGameWindow = nullptr;
  ScreenState.WindowChangeTick = 0;
  ScreenState.WindowChangeTickSet = false;
  ScreenState.PreviousWindowRect = {};
  ScreenState.GameWindowRect = {};
  ScreenState.GameFound = false;
  ScreenState.ZoomResetPending = false;
  ScreenState.GameInLeftThird = false;
  ScreenState.MainWindow = nullptr;
  ScreenState.GameFoundWindow = nullptr;
  ScreenState.ScoreRect = {319, 257, 352, 269};
  ScreenState.BuiltScreen.clear();
  ScreenState.SavedScreen.clear();
}
