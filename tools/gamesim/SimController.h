#pragma once
// The simulated game's state and its control channel's commands, without
// the window: a command line in, a reply out, and the window asked through
// SimWindow to follow. The Windows program hands every command line and every
// key the window receives to one controller, on the window's thread.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/gamesim/Scene.h"
#include "tools/gamesim/SceneRenderer.h"

namespace gamesim {

struct WindowRect {
  int x = 0, y = 0, width = 0, height = 0;
};

enum class ShowCommand { Show, Hide, Minimise, Restore, Raise };

// What the controller asks of the window it drives.
class SimWindow {
 public:
  virtual ~SimWindow() = default;
  // The outer rectangle on the screen, as it is now.
  virtual WindowRect Rect() const = 0;
  virtual void Move(const WindowRect& rect) = 0;
  virtual void Show(ShowCommand command) = 0;
  // The scene, the anchor or the zoom changed: paint again and let the
  // dialog windows follow the scene.
  virtual void Changed() = 0;
  // The window's outer rectangle as the screen shows it, as a 24-bit BMP.
  virtual bool Screenshot(const std::string& path) = 0;
  virtual void Quit() = 0;
};

struct Reply {
  bool ok = true;
  std::string error;
  std::vector<std::string> lines;
  // "ok" or "error <reason>", the data lines, and a line holding ".".
  std::string Text() const;
};

class SimController {
 public:
  SimController(SimWindow& window, Point anchor, int zoom);

  // One command line of the control channel.
  Reply Handle(const std::string& line);
  // A key the window received (virtual-key code), at ms since the start.
  void Key(bool down, int virtualKey, std::uint32_t ms);

  const Scene& GetScene() const { return scene_; }
  Point Anchor() const { return anchor_; }
  int Zoom() const { return zoom_; }

 private:
  Reply Position(const std::string& args);
  Reply DialogCommand(const std::string& args);
  Reply Truth() const;

  SimWindow& window_;
  Scene scene_;
  Point anchor_;
  int zoom_;
  bool ctrlDown_ = false;
  std::vector<std::string> log_;
};

// A path the simulator's Windows file calls can open: a Unix path (starting
// with '/') becomes the same file on Wine's Z: drive; any other path is kept.
std::string WindowsPath(const std::string& path);

}  // namespace gamesim
