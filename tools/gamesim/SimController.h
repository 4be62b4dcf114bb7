#pragma once
// The simulated game's state and its control channel's commands, without
// the window: a command line in, a reply out, and the window asked through
// SimWindow to follow. The Windows program hands every command line, every
// key and mouse button the window receives, every press in a game dialog and
// a regular tick to one controller, on the window's thread. While a game is
// played (`game new`), the game paints its part of the scene after each of them;
// without a game, input plays on the scene as it is (StaticTable).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tools/gamesim/Scene.h"
#include "tools/gamesim/SceneRenderer.h"
#include "tools/gamesim/SimGame.h"
#include "tools/gamesim/StaticTable.h"

namespace gamesim {

enum class ShowCommand { Show, Hide, Minimise, Restore, Raise };

// A plain titled window of the simulator's own process, not owned by the
// game window, at an outer rectangle on the screen: what a browser shows
// beside its page (another window, picture-in-picture video, a pop-up).
struct PopupPlace {
  WindowRect rect;
  bool topmost = false;  // always on top
};

// What the controller asks of the window it drives.
class SimWindow {
 public:
  virtual ~SimWindow() = default;
  // The outer rectangle on the screen, as it is now.
  virtual WindowRect Rect() const = 0;
  // The client area, where the game is painted, window-relative (its
  // top-left corner counted from the outer rectangle's), as it is now.
  virtual WindowRect Client() const = 0;
  virtual void Move(const WindowRect& rect) = 0;
  virtual void Show(ShowCommand command) = 0;
  // The scene, the anchor or the zoom changed: paint again and let the
  // dialog windows follow the scene.
  virtual void Changed() = 0;
  // The screen shows what the window and its dialogs painted of the scene
  // as it is now (nothing over them, nothing waiting to be painted).
  virtual bool ShowsScene() = 0;
  // The window's outer rectangle as the screen shows it, as a 24-bit BMP.
  virtual bool Screenshot(const std::string& path) = 0;
  // Opens the pop-up there (in place of one that is open), or closes it;
  // false when it cannot open.
  virtual bool Popup(const std::optional<PopupPlace>& place) = 0;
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

  // One command line of the control channel, at ms since the start.
  Reply Handle(const std::string& line, std::uint32_t ms = 0);
  // A key the window received (virtual-key code), at ms since the start.
  void Key(bool down, int virtualKey, std::uint32_t ms);
  // A mouse button went down or up at a window-relative point: button 0 is the one
  // the window calls left (the primary one), 1 right, 2 middle; `swapped`
  // says the user swapped the buttons, so that the log names the physical one.
  void Pointer(bool down, int button, bool swapped, Point at, std::uint32_t ms);
  // The primary button was released at a point of a game dialog's client area.
  void DialogClick(Dialog dialog, Point at, std::uint32_t ms);
  // Lets the game's timed events happen (the opponent's moves, "Play Again?").
  void Tick(std::uint32_t ms);
  // The window was asked to come to the top of the others (a Z-order
  // change), or became the active window.
  void Raised(std::uint32_t ms);
  void Activated(std::uint32_t ms);
  // Input the pop-up received (a button or a key, as the window words it).
  void PopupInput(const std::string& event, std::uint32_t ms);

  const Scene& GetScene() const { return scene_; }
  Point Anchor() const { return anchor_; }
  int Zoom() const { return zoom_; }

 private:
  Reply Position(const std::string& args);
  Reply DialogCommand(const std::string& args);
  Reply PopupCommand(const std::string& args);
  Reply GameCommand(const std::string& args);
  Reply Truth() const;
  // An event at the time of the event being handled, which ends the line.
  void Log(const std::string& event) { log_.push_back(event + " " + std::to_string(now_)); }
  // The game shows its part of the scene again, and the window follows.
  void Refresh();

  struct Press {
    bool down = false;
    Point at;
    std::uint32_t ms = 0;
  };
  // A hand tile is held by the primary button, or no longer.
  void Hold(bool held);
  // A button that went down at `press` came up at `at`: a click or a drag.
  void Release(int button, bool swapped, const Press& press, Point at, std::uint32_t ms);

  SimWindow& window_;
  Scene scene_;
  Point anchor_;
  int zoom_;
  bool ctrlDown_ = false;
  std::vector<std::string> log_;
  std::uint32_t now_ = 0;  // the time of the event being handled
  Press presses_[3];
  std::unique_ptr<SimGame> game_;
  StaticTable table_{[this](const std::string& event) { Log(event); }};
};

// A path the simulator's Windows file calls can open: a Unix path (starting
// with '/') becomes the same file on Wine's Z: drive; any other path is kept.
std::string WindowsPath(const std::string& path);

}  // namespace gamesim
