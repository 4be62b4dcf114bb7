#include "app/WindowLayout.h"

PixelRect TickerPlace(int clientW, int clientH) { return {clientW - 75, clientH - 17, 71, 14}; }

std::optional<PixelSize> HighDpiWindowSize(int dpi, int skinW, int skinH) {
  if (dpi <= 96) return std::nullopt;
  const double f = dpi > 144 ? 1.39 : dpi > 120 ? 1.21 : 1.18;
  return PixelSize{static_cast<int>(skinW * 1.03), static_cast<int>(skinH * f)};
}

CollapseStep ToggleCollapse(bool expandedNow) {
  if (expandedNow) return {-kCollapseOffset, false, "Expand"};
  return {kCollapseOffset, true, "Collapse"};
}
