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
  InputRefusal PressButtons(std::uint32_t flags) override {
    InputRefusal refused = InputRefusal::None;
    PressButtonsOn(window_, flags, &refused);
    return refused;
  }
  void ReleaseButtons(std::uint32_t flags) override { ReleaseMouseButtons(flags); }
  InputRefusal DropRefusal() override {
    POINT p{};
    return GetCursorPos(&p) ? InputRefusalAt(window_, {p}) : InputRefusal::PointerAway;
  }
  void Sleep(unsigned milliseconds) override { ::Sleep(milliseconds); }
  void WaitPumping(unsigned milliseconds) override { ::WaitPumping(milliseconds); }
  DropCheck LocateSmall() override { return LocateDropMark(window_, check_); }
  DropCheck LocateLarge() override { return LocateDropMarkLarge(window_, check_); }

 private:
  HWND window_;
  ScreenRegion check_;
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
  const InputRefusal refusal = PerformDrag(actions, plan);
  if (refusal != InputRefusal::None && refused) *refused = refusal;
  return refusal == InputRefusal::None;
}
