#pragma once
// The simulated game's window (Windows): a top-level window of a browser's
// class, framed as a browser is (or borderless), whose client area shows the
// scene the controller holds; it reports the keys and the mouse buttons it
// receives, runs the control channel's commands on its own thread and keeps
// the game's dialog windows beside it, and the pop-up of its process.
#include <windows.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/Wnd.h"
#include "tools/art/Canvas.h"
#include "tools/gamesim/DialogWindows.h"
#include "tools/gamesim/PopupWindow.h"
#include "tools/gamesim/SimController.h"
#include "tools/gamesim/SimOptions.h"

// A command line from the control channel's thread, sent to the window with
// SendMessage so that it runs on the window's thread; the reply comes back in it.
inline constexpr UINT kCommandMessage = WM_APP + 1;
struct CommandRequest {
  std::string line;
  std::string reply;
};

class GameWindow : public CWnd, public gamesim::SimWindow {
 public:
  explicit GameWindow(const gamesim::SimOptions& options);
  // Registers the class, opens and shows the window.
  bool Open();

  gamesim::WindowRect Rect() const override;
  gamesim::WindowRect Client() const override;
  void Move(const gamesim::WindowRect& rect) override;
  void Show(gamesim::ShowCommand command) override;
  void Changed() override;
  bool ShowsScene() override;
  bool Screenshot(const std::string& path) override;
  bool Popup(const std::optional<gamesim::PopupPlace>& place) override;
  void Quit() override;

 protected:
  LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
  void OnPaint() override;
  BOOL OnEraseBkgnd(HDC) override { return TRUE; }
  void OnSize(UINT type, int cx, int cy) override;
  void OnTimer(UINT_PTR id) override;
  void OnDestroy() override;

 private:
  void Render();
  void OnButton(UINT msg, LPARAM lParam);
  std::uint32_t Now() const { return GetTickCount() - start_; }

  gamesim::SimOptions options_;
  // Made once the window exists: the game starts centred in its client area.
  std::optional<gamesim::SimController> controller_;
  Canvas page_{0, 0};
  DialogWindows dialogs_;
  PopupInputHandler onPopupInput_;
  std::unique_ptr<PopupWindow> popup_;
  DWORD start_;
};
