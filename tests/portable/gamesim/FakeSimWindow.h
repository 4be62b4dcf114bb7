#pragma once
// A window for the simulated game's controller in portable tests: it does
// nothing but remember what it was asked.
#include <optional>
#include <string>
#include <vector>

#include "tools/gamesim/SimController.h"

namespace gamesim {

// Records what the controller asks of its window.
class FakeWindow : public SimWindow {
 public:
  WindowRect Rect() const override { return rect; }
  // Inside a frame of that border and caption, as a framed window's.
  WindowRect Client() const override {
    return {border, caption + border, rect.width - 2 * border, rect.height - caption - 2 * border};
  }
  void Move(const WindowRect& r) override { rect = r; }
  void Show(ShowCommand command) override { shows.push_back(command); }
  void Changed() override { ++changes; }
  bool Screenshot(const std::string& path) override {
    shots.push_back(path);
    return path.find("full") == std::string::npos;
  }
  void Quit() override { quit = true; }
  bool Popup(const std::optional<PopupPlace>& place) override {
    popups.push_back(place);
    return true;
  }
  bool ShowsScene() override { return shown; }

  WindowRect rect{10, 20, 1024, 768};
  int border = 0, caption = 0;
  std::vector<ShowCommand> shows;
  std::vector<std::string> shots;
  std::vector<std::optional<PopupPlace>> popups;
  int changes = 0;
  bool quit = false;
  bool shown = true;
};

}  // namespace gamesim
