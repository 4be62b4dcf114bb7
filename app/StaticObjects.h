#pragma once
// The program's own process-wide objects, built before the program's entry
// runs and destroyed after it ends (StaticObjects.cpp).
#include <string>
#include <vector>

#include "app/BaseTemplateApp.h"
#include "framework/StatusBarTicker.h"

extern CBaseTemplateApp theApp;
// The one ticker, started by the main dialog.
extern StatusBarTicker Ticker;
// The audience keys the ticker shows messages for, filled by the main dialog.
extern std::vector<std::string> TickerKeywords;
