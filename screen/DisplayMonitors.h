#pragma once
// The system's monitors as a layout (Windows).
#include "screen/MonitorLayout.h"

// Every monitor's rectangle in screen coordinates (EnumDisplayMonitors);
// the virtual screen's rectangle when the system lists none.
MonitorLayout DisplayMonitorLayout();
