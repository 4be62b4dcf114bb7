// kelvadi-intruders, the other programs' windows of the end-to-end runs: its
// windows come and go on the schedule, and every synthesised press is logged
// with the top-level window under it, the game's windows told from others; a
// click-through window lets the screen and every click through.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "screen/InputMath.h"
#include "screen/InputPrimitives.h"
#include "tests/win/IntrudersProcess.h"
#include "tests/win/PumpUntil.h"
#include "tests/win/TestWindowProcess.h"
#include "tests/win/UserMouse.h"

namespace {

// A left click with the synthesised mouse once the pointer is there.
void Click(POINT p) {
  ::SetCursorPos(p.x, p.y);
  PumpUntil([&] {
    POINT now{};
    ::GetCursorPos(&now);
    return now.x == p.x && now.y == p.y;
  });
  UserMouseButtons(MOUSE_LEFT_DOWN);
  WaitPumping(30);
  UserMouseButtons(MOUSE_LEFT_UP);
}

HWND RootAt(POINT p) { return ::GetAncestor(::WindowFromPoint(p), GA_ROOT); }

TEST(Intruders, WindowsComeAndGoOnTheScheduleAndEachPressIsLoggedWithTheWindowUnderIt) {
  const TestWindowProcess game("--title \"Game Under Test\" --rect 200 200 400 300 --seconds 60");
  const HWND gameWindow = game.Window();
  ASSERT_NE(gameWindow, nullptr);
  const IntrudersProcess intruders("# over the game's right half, then away, then gone\n"
                                   "0 open cover 400 250 250 200 topmost\n"
                                   "6 move cover 900 250\n"
                                   "8.5 close cover\n",
                                   "--game-title \"Game Under Test\" --seconds 60");
  ASSERT_TRUE(intruders.LogHas("open cover 400 250 250 200 topmost"));
  EXPECT_TRUE(intruders.LogHas("hooks ready"));  // the end-to-end run waits for it
  const HWND cover = ::FindWindowA("KelvadiIntruder", "cover");
  ASSERT_NE(cover, nullptr);
  const POINT overBoth{500, 350}, gameOnly{260, 350};
  ASSERT_TRUE(PumpUntil([&] { return RootAt(overBoth) == cover && RootAt(gameOnly) == gameWindow; }));

  Click(overBoth);
  Click(gameOnly);
  EXPECT_TRUE(intruders.LogHas("input LBUTTONDOWN 500 350 injected intruder cover"));
  EXPECT_TRUE(intruders.LogHas("input LBUTTONUP 500 350 injected intruder cover"));
  EXPECT_TRUE(intruders.LogHas("window cover LBUTTONDOWN 500 350"));
  EXPECT_TRUE(intruders.LogHas("input LBUTTONDOWN 260 350 injected game Game Under Test"));

  EXPECT_TRUE(intruders.LogHas("move cover 900 250"));
  EXPECT_TRUE(PumpUntil([&] { return RootAt(overBoth) == gameWindow; }));
  Click(overBoth);
  EXPECT_TRUE(intruders.LogHas("input LBUTTONDOWN 500 350 injected game Game Under Test"));

  EXPECT_TRUE(intruders.LogHas("close cover"));
  EXPECT_TRUE(PumpUntil([&] { return !::IsWindow(cover); }));
  EXPECT_EQ(intruders.Log().find("other"), std::string::npos) << intruders.Log();
}

TEST(Intruders, AClickThroughWindowOverTheWholeScreenShowsAndPassesEverythingBelow) {
  const TestWindowProcess game("--title \"Game Under Test\" --color 2266aa --rect 200 200 400 300 --seconds 60");
  const HWND gameWindow = game.Window();
  ASSERT_NE(gameWindow, nullptr);
  const int width = ::GetSystemMetrics(SM_CXSCREEN), height = ::GetSystemMetrics(SM_CYSCREEN);
  const IntrudersProcess intruders(
      "0 open overlay 0 0 " + std::to_string(width) + " " + std::to_string(height) + " topmost clickthrough\n",
      "--game-title \"Game Under Test\" --seconds 60");
  ASSERT_TRUE(intruders.LogHas("open overlay 0 0"));
  const HWND overlay = ::FindWindowA("KelvadiOverlay", nullptr);
  ASSERT_NE(overlay, nullptr);
  // Over everything, visible, and neither the focus nor the point's window.
  EXPECT_TRUE(::IsWindowVisible(overlay));
  const LONG_PTR exStyle = ::GetWindowLongPtrA(overlay, GWL_EXSTYLE);
  const LONG_PTR clickThrough = WS_EX_TOPMOST | WS_EX_LAYERED | WS_EX_TRANSPARENT | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE;
  EXPECT_EQ(exStyle & clickThrough, clickThrough);
  EXPECT_NE(::GetForegroundWindow(), overlay);
  const POINT onGame{300, 350};
  ASSERT_TRUE(PumpUntil([&] { return RootAt(onGame) == gameWindow; }));

  // The screen shows the window below, and the overlay's own counter in its corner.
  const auto screenAt = [](POINT p) {
    const HDC screen = ::GetDC(nullptr);
    const COLORREF colour = ::GetPixel(screen, p.x, p.y);
    ::ReleaseDC(nullptr, screen);
    return colour;
  };
  EXPECT_TRUE(PumpUntil([&] { return screenAt({width - 10, height - 10}) == RGB(0, 200, 0); }))
      << std::hex << screenAt({width - 10, height - 10});
  EXPECT_EQ(screenAt(onGame), RGB(0x22, 0x66, 0xaa));

  Click(onGame);
  EXPECT_TRUE(intruders.LogHas("input LBUTTONDOWN 300 350 injected game Game Under Test"));
  EXPECT_TRUE(intruders.LogHas("input LBUTTONUP 300 350 injected game Game Under Test"));
  EXPECT_EQ(intruders.Log().find("window overlay"), std::string::npos) << intruders.Log();
}

TEST(Intruders, ABadScheduleIsRefused) {
  const char* schedules[] = {
      "1 jump a 1 2\n",             // no such event
      "soon open a 1 2 3 4\n",      // no time
      "0 open a 10 10 0 50\n",      // no size
      "0 open a 10 10 50 50 tall\n",  // no such flag
      "0 move a 10\n",              // half a place
  };
  for (const char* text : schedules) {
    const IntrudersProcess intruders(text, "");
    EXPECT_EQ(intruders.ExitCode(10000), 2u) << text;
  }
  // A schedule longer than its repeat.
  const IntrudersProcess intruders("0 open a 10 10 50 50\n30 close a\n", "--repeat 20");
  EXPECT_EQ(intruders.ExitCode(10000), 2u);
}

}  // namespace
