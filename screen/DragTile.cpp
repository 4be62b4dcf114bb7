// Dragging a tile with the physical mouse buttons, looking for drop marks
// while the button is held.
#include <windows.h>

#include "screen/GameScreen.h"
#include "screen/InputPrimitives.h"

namespace {

class SystemDrag : public DragActions {
 public:
  SystemDrag(HWND window, const ScreenRegion& check) : window_(window), check_(check) {}

  void SetCursor(DragPoint p) override { SetCursorPos(p.x, p.y); }
  DragPoint Cursor() override {
    POINT p{};
    GetCursorPos(&p);
    return {static_cast<int>(p.x), static_cast<int>(p.y)};
  }
  // The physical button: the user's button swap is not consulted.
  bool PressButtons(std::uint32_t flags) override { return PressButtonsOn(window_, flags, &refused_); }
  void ReleaseButtons(std::uint32_t flags) override { ReleaseMouseButtons(flags); }
  bool PointerOnGame() override {
    POINT p{};
    refused_ = GetCursorPos(&p) ? InputRefusalAt(window_, {p}) : InputRefusal::PointerAway;
    return refused_ == InputRefusal::None;
  }
  void Sleep(unsigned milliseconds) override { ::Sleep(milliseconds); }
  void WaitPumping(unsigned milliseconds) override { ::WaitPumping(milliseconds); }
  DropCheck LocateSmall() override { return LocateDropMark(window_, check_); }
  DropCheck LocateLarge() override { return LocateDropMarkLarge(window_, check_); }

  // Why the press, or the drop, was refused last.
  InputRefusal Refused() const { return refused_; }

 private:
  HWND window_;
  ScreenRegion check_;
  InputRefusal refused_ = InputRefusal::None;
};

DragPoint OnScreen(HWND window, POINT p) {
  WindowToScreenPoint(window, p);
  return {static_cast<int>(p.x), static_cast<int>(p.y)};
}

}  // namespace

bool DragTile(HWND window, DragInfo drag, InputRefusal* refused) {
  if (!IsWindow(window)) {
    if (refused) *refused = InputRefusal::NoWindow;
    return false;
  }
  DragPlan plan;
  plan.from = OnScreen(window, drag.from);
  plan.to = OnScreen(window, drag.to);
  plan.rightButton = drag.rightButton;
  plan.restoreCursor = drag.restoreCursor;
  plan.checkOrigin = OnScreen(window, {drag.check.left, drag.check.top});
  plan.restoreDelay = drag.restoreDelay;
  SystemDrag actions(window, drag.check);
  const bool dropped = PerformDrag(actions, plan);
  if (!dropped && refused) *refused = actions.Refused();
  return dropped;
}
