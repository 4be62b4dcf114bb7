#pragma once
// The simulator's command line (tools/gamesim/README.md).
#include <string>
#include <vector>

#include "tools/gamesim/SimController.h"

namespace gamesim {

struct SimOptions {
  std::string portFile;
  WindowRect rect{40, 40, 1024, 768};
  bool anchorGiven = false;
  Point anchor;
  int zoom = 100;
  std::string className = "Chrome_WidgetWin_1";
  std::string title = "Super Dominoes - Pogo.com - Chromium";
  int lifetimeSeconds = 3600;
  // A borderless window, all page, instead of a framed one.
  bool frameless = false;
};

// The words after the program's name; "" on success, else what is wrong
// (and the options are not to be used).
std::string ParseOptions(const std::vector<std::string>& words, SimOptions& options);

}  // namespace gamesim
