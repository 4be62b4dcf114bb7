// The simulated game's pop-up: a window of the simulator's own process that
// no window owns, plain or always on top, where it is asked, logging every
// press it receives.
// The support first: it brings winsock2.h, which must come before windows.h.
#include "tests/win/gamesim/GameSimSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/InputMath.h"
#include "tests/win/UserMouse.h"
#include "tools/gamesim/PopupWindow.h"

namespace {

HWND RootAt(POINT p) { return GetAncestor(WindowFromPoint(p), GA_ROOT); }

DWORD ProcessOf(HWND window) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  return process;
}

std::vector<std::string> PopupEvents(GameSim& sim) {
  std::vector<std::string> events;
  for (const std::string& line : sim.Log())
    if (line.rfind("popup ", 0) == 0) events.push_back(line);
  return events;
}

TEST(GameSimPopupTest, OpensWhereAskedOverTheGameAsAWindowOfItsProcessThatNoneOwnsAndLogsItsInput) {
  GameSim sim("--rect 200 100 1100 800");
  ASSERT_TRUE(sim.Ready());
  const HWND game = sim.Window();
  ASSERT_NE(game, nullptr);
  ASSERT_TRUE(sim.Ok("raise"));
  ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == game; }));

  const struct {
    const char* command;
    bool topmost;
  } kinds[] = {{"popup 400 300 360 220", false}, {"popup 400 300 360 220 topmost", true}};
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.command);
    ASSERT_TRUE(sim.Ok(kind.command));
    HWND popup = nullptr;
    ASSERT_TRUE(WaitFor([&] {
      popup = FindWindowA(PopupWindow::kClass, PopupWindow::kTitle);
      return popup && IsWindowVisible(popup);
    }));
    EXPECT_EQ(ProcessOf(popup), ProcessOf(game));
    EXPECT_EQ(GetWindow(popup, GW_OWNER), nullptr);
    EXPECT_EQ((GetWindowLongPtrA(popup, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0, kind.topmost);
    const RECT r = Outer(popup);
    EXPECT_EQ(r.left, 400);
    EXPECT_EQ(r.top, 300);
    EXPECT_EQ(r.right - r.left, 360);
    EXPECT_EQ(r.bottom - r.top, 220);
    const POINT middle{580, 410};
    ASSERT_TRUE(WaitFor([&] { return RootAt(middle) == popup; })) << "over the game";
    EXPECT_EQ(GetForegroundWindow(), game) << "opened without taking the focus";

    // The user's press on it is logged where it landed, on the screen.
    ASSERT_TRUE(sim.Ok("log clear"));
    SetCursorPos(middle.x, middle.y);
    ASSERT_TRUE(WaitFor([&] {
      POINT at{};
      return GetCursorPos(&at) && at.x == middle.x && at.y == middle.y;
    }));
    UserMouseButtons(MOUSE_LEFT_DOWN);
    Sleep(30);
    UserMouseButtons(MOUSE_LEFT_UP);
    ASSERT_TRUE(WaitFor([&] { return PopupEvents(sim).size() >= 2; })) << "the pop-up logs no press";
    const std::vector<std::string> events = PopupEvents(sim);
    EXPECT_EQ(events[0].rfind("popup press left 580 410 ", 0), 0u) << events[0];
    EXPECT_EQ(events[1].rfind("popup release left 580 410 ", 0), 0u) << events[1];
    for (const std::string& line : sim.Log())
      EXPECT_NE(line.rfind("click ", 0), 0u) << "the game got the pop-up's press: " << line;
    ASSERT_TRUE(sim.Ok("raise"));
    ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == game; }));
  }

  // One pop-up at a time; "off" closes it.
  ASSERT_TRUE(sim.Ok("popup off"));
  EXPECT_TRUE(WaitFor([] { return FindWindowA(PopupWindow::kClass, nullptr) == nullptr; }));
  ASSERT_TRUE(sim.Ok("popup off")) << "nothing to close is no error";
}

}  // namespace
