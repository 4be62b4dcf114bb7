// The program's own static objects, in the order they are built; they are
// destroyed in the reverse order at exit. The other process-wide objects
// belong to their subsystems' state: the settings (framework/Settings.cpp),
// the engine's tile sets and pip lists (engine/EngineState.cpp), the screen
// reader's pens (screen/ScreenState.cpp); the blank ScreenString and the
// board display's tile tables are constants.
#include "app/StaticObjects.h"

CBaseTemplateApp theApp;
StatusBarTicker Ticker;
std::vector<std::string> TickerKeywords;
