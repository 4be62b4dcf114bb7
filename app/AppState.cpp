#include "app/AppState.h"

AppState g_AppState;

void ResetAppState() { g_AppState = AppState{}; }

void ResetTileMarks() { g_AppState.TileMarks.fill(false); }
