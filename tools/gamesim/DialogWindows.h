#pragma once
// The game's dialogs as top-level windows of their own, titled exactly as
// the game titles them, opened and closed to follow the scene (Windows).
#include <windows.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "platform/Wnd.h"
#include "tools/art/Canvas.h"
#include "tools/gamesim/DialogArt.h"

// Where a dialog's client area was clicked with the primary button.
using DialogClickHandler = std::function<void(gamesim::Dialog, POINT)>;

class DialogWindow : public CWnd {
 public:
  DialogWindow(gamesim::Dialog dialog, const DialogClickHandler& onClick);
  ~DialogWindow() override;
  // Opens the window at that screen point without taking the focus, owned
  // by the game window so that it stays above it.
  bool Open(HWND owner, POINT topLeft);
  static SIZE OuterSize();
  // The screen shows the window's client area as it paints it.
  bool Shown() const;

 protected:
  void OnPaint() override;
  BOOL OnEraseBkgnd(HDC) override { return TRUE; }
  // The game's dialogs close only through their buttons.
  void OnClose() override {}
  void OnLButtonUp(UINT flags, POINT point) override;

 private:
  gamesim::Dialog dialog_;
  Canvas client_;
  const DialogClickHandler& onClick_;
};

class DialogWindows {
 public:
  // Opens the dialogs the scene shows and closes the others; the open ones
  // keep their places beside the game area.
  void Sync(const std::set<gamesim::Dialog>& shown, HWND game, gamesim::Point anchor);
  void CloseAll() { open_.clear(); }
  // Every open dialog is on the screen as it paints itself.
  bool Shown() const;
  // The open dialogs' outer rectangles on the screen.
  std::vector<RECT> Rects() const;

  DialogClickHandler onClick = [](gamesim::Dialog, POINT) {};

 private:
  std::map<gamesim::Dialog, std::unique_ptr<DialogWindow>> open_;
};
