#pragma once
// A window of the simulator's own process over the screen (Windows): plain,
// titled, not owned by the game window, as a browser's other windows,
// picture-in-picture video and pop-ups are. It shows without taking the
// focus and reports every button and key it receives.
#include <windows.h>

#include <functional>
#include <string>

#include "platform/Wnd.h"
#include "tools/gamesim/SimController.h"

// An input event the pop-up received, in the simulator log's words.
using PopupInputHandler = std::function<void(const std::string&)>;

class PopupWindow : public CWnd {
 public:
  static constexpr const char* kClass = "KelvadiGameSimPopup";
  static constexpr const char* kTitle = "Picture in picture";

  explicit PopupWindow(const PopupInputHandler& onInput) : onInput_(onInput) {}
  ~PopupWindow() override;
  // Opens it at that outer rectangle on the screen.
  bool Open(const gamesim::PopupPlace& place);

 protected:
  LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

 private:
  const PopupInputHandler& onInput_;
};
