#pragma once
// The game's dialogs as top-level windows of their own, titled exactly as
// the game titles them, opened and closed to follow the scene (Windows).
#include <windows.h>

#include <map>
#include <memory>
#include <set>

#include "platform/Wnd.h"
#include "tools/art/Canvas.h"
#include "tools/gamesim/DialogArt.h"

class DialogWindow : public CWnd {
 public:
  explicit DialogWindow(gamesim::Dialog dialog);
  ~DialogWindow() override;
  // Opens the window at that screen point without taking the focus, owned
  // by the game window so that it stays above it.
  bool Open(HWND owner, POINT topLeft);
  static SIZE OuterSize();

 protected:
  void OnPaint() override;
  BOOL OnEraseBkgnd(HDC) override { return TRUE; }
  // The game's dialogs close only through their buttons.
  void OnClose() override {}

 private:
  gamesim::Dialog dialog_;
  Canvas client_;
};

class DialogWindows {
 public:
  // Opens the dialogs the scene shows and closes the others; the open ones
  // keep their places beside the game area.
  void Sync(const std::set<gamesim::Dialog>& shown, HWND game, gamesim::Point anchor);
  void CloseAll() { open_.clear(); }

 private:
  std::map<gamesim::Dialog, std::unique_ptr<DialogWindow>> open_;
};
