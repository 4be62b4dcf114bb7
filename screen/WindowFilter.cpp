#include "screen/WindowFilter.h"

bool IsCandidateWindow(const WindowFacts& window) {
  if (!window.visible || !window.seenByUser || window.minimised || window.title.empty()) return false;
  for (const char* excluded : EXCLUDED_WINDOW_CLASSES)
    if (window.className.find(excluded) != std::string::npos) return false;
  if (window.title.find("Microsoft Store") != std::string::npos) return false;
  return window.width >= MIN_CANDIDATE_WIDTH && window.height >= MIN_CANDIDATE_HEIGHT;
}
