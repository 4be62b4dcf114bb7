#include "screen/DisplayMonitors.h"

#include <windows.h>

namespace {

// A named callback: a lambda has the wrong calling convention in 32-bit code.
BOOL CALLBACK AddMonitor(HMONITOR, HDC, LPRECT rect, LPARAM list) {
  reinterpret_cast<std::vector<ScreenRegion>*>(list)->push_back(
      {static_cast<int>(rect->left), static_cast<int>(rect->top), static_cast<int>(rect->right) - 1,
       static_cast<int>(rect->bottom) - 1});
  return TRUE;
}

}  // namespace

MonitorLayout DisplayMonitorLayout() {
  std::vector<ScreenRegion> monitors;
  EnumDisplayMonitors(nullptr, nullptr, AddMonitor, reinterpret_cast<LPARAM>(&monitors));
  if (monitors.empty()) {
    const int left = GetSystemMetrics(SM_XVIRTUALSCREEN), top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    monitors.push_back({left, top, left + GetSystemMetrics(SM_CXVIRTUALSCREEN) - 1,
                        top + GetSystemMetrics(SM_CYVIRTUALSCREEN) - 1});
  }
  return MonitorLayout(monitors);
}
