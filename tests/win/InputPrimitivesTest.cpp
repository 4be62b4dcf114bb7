// Synthesised input seen by a window of another process, and pumped waits.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "screen/InputMath.h"
#include "screen/InputPrimitives.h"
#include "tests/win/PumpUntil.h"
#include "tests/win/TestWindowProcess.h"
#include "tests/win/WinTestFiles.h"

namespace {

// Pre-delay between the move and the press, as a player would leave.
constexpr DWORD kSettleMs = 50;

class InputOnWindow : public testing::Test {
 protected:
  void SetUp() override {
    // Off the window before it appears: a window that appears under the
    // pointer is told where the pointer is, and under Wine its process
    // passes that place on as a pointer move whenever it gets to it, on a
    // busy machine after this test has moved the pointer elsewhere (where a
    // previous test left it, the click would then save and put it back).
    SetCursorPos(900, 800);
    ASSERT_TRUE(CursorReaches({900, 800}));
    helper_ = std::make_unique<TestWindowProcess>(
        "--title \"Kelvadi input\" --color 336699 --rect 300 250 400 300 --child \"label\" --log \"" +
        log_.path() + "\"");
    window_ = helper_->Window();
    ASSERT_NE(window_, nullptr);
    SetForegroundWindow(window_);
    RECT outer{};
    GetWindowRect(window_, &outer);
    POINT client{0, 0};
    ClientToScreen(window_, &client);
    clientOrigin_ = {client.x - outer.left, client.y - outer.top};
  }

  // A client point as a point of the window's outer rectangle.
  POINT AtClient(int x, int y) const { return {clientOrigin_.x + x, clientOrigin_.y + y}; }

  // Whether the pointer reaches the screen point within a second (Wine
  // reports pointer moves once messages flow).
  static bool CursorReaches(POINT target) {
    POINT cursor{};
    for (int i = 0; i < 50; ++i) {
      if (GetCursorPos(&cursor) && PointEquals(cursor, target)) return true;
      WaitPumping(20);
    }
    return false;
  }

  // Whether the window logs a move to client point (x, y) after its last
  // button message.
  bool MovedBackAfterLastButton(int x, int y) const {
    bool found = false;
    WaitForMouseLog(log_.path(), [&](const std::vector<MouseLogLine>& lines) {
      found = false;
      for (const MouseLogLine& l : lines) {
        if (l.message != "MOUSEMOVE")
          found = false;
        else if (l.x == x && l.y == y)
          found = true;
      }
      return found;
    });
    return found;
  }

  // The logged button messages, without the moves.
  std::vector<MouseLogLine> WaitForButtons(size_t count) const {
    std::vector<MouseLogLine> buttons;
    WaitForMouseLog(log_.path(), [&](const std::vector<MouseLogLine>& lines) {
      buttons.clear();
      for (const MouseLogLine& l : lines)
        if (l.message != "MOUSEMOVE") buttons.push_back(l);
      return buttons.size() >= count;
    });
    return buttons;
  }

  TempFile log_{".log"};
  std::unique_ptr<TestWindowProcess> helper_;
  HWND window_ = nullptr;
  POINT clientOrigin_{};
};

TEST_F(InputOnWindow, ClickAtLandsOnTheClientPointWithTheChosenButton) {
  const struct {
    int button;
    bool twice;
    const char* down;
    const char* up;
  } rows[] = {
      {BUTTON_PRIMARY, false, "LBUTTONDOWN", "LBUTTONUP"},
      {BUTTON_SECONDARY, false, "RBUTTONDOWN", "RBUTTONUP"},
      {BUTTON_MIDDLE, false, "MBUTTONDOWN", "MBUTTONUP"},
      {BUTTON_PRIMARY, true, "LBUTTONDOWN", "LBUTTONUP"},
  };
  ASSERT_EQ(GetSystemMetrics(SM_SWAPBUTTON), 0);
  // The pointer rests inside the window, so the window logs the move back.
  const POINT rest = WindowToScreen(window_, AtClient(20, 250));
  size_t seen = 0;
  int x = 150;
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << "button " << r.button << (r.twice ? " twice" : ""));
    SetCursorPos(rest.x, rest.y);
    ASSERT_TRUE(CursorReaches(rest));
    // Wine replays the X pointer's own motion shortly after a warp; a press
    // that follows a move at once may be placed at the replayed position.
    WaitPumping(100);
    ASSERT_TRUE(ClickAtEx(window_, AtClient(x, 40), r.button, true, r.twice, 0, kSettleMs));
    const size_t expected = seen + (r.twice ? 4 : 2);
    const std::vector<MouseLogLine> buttons = WaitForButtons(expected);
    ASSERT_EQ(buttons.size(), expected);
    for (size_t i = seen; i < expected; ++i) {
      EXPECT_EQ(buttons[i].message, (i - seen) % 2 == 0 ? r.down : r.up);
      EXPECT_EQ(buttons[i].x, x);
      EXPECT_EQ(buttons[i].y, 40);
    }
    seen = expected;
    // Judged from the window's own log: under load Wine may replay a stale
    // pointer position after the move back, so GetCursorPos is not reliable.
    EXPECT_TRUE(MovedBackAfterLastButton(20, 250)) << "the pointer is put back";
    x += 30;
  }
  // ClickAt without restoring leaves the pointer on the point.
  ASSERT_TRUE(ClickAt(window_, AtClient(60, 70), BUTTON_PRIMARY, false, 0, kSettleMs));
  EXPECT_TRUE(CursorReaches(WindowToScreen(window_, AtClient(60, 70))));
  EXPECT_EQ(WaitForButtons(seen + 2).size(), seen + 2);
}

// A window over the point: the click is refused and nothing is sent, nor is
// the window clicked brought forward (the caller decides that). Once raised,
// the window gets the click; over a window that stays on top it gets
// nothing, and neither does the window over the point.
TEST_F(InputOnWindow, AClickGoesOnlyToTheWindowItIsFor) {
  const POINT point = AtClient(200, 150);
  const POINT screen = WindowToScreen(window_, point);
  for (const bool topmost : {false, true}) {
    SCOPED_TRACE(topmost ? "always on top" : "plain");
    TempFile coverLog(".log");
    TestWindowProcess cover("--title \"Kelvadi cover\" --rect " + std::to_string(screen.x - 50) + " " +
                            std::to_string(screen.y - 50) + " 100 100 --log \"" + coverLog.path() + "\"" +
                            (topmost ? " --topmost" : ""));
    ASSERT_NE(cover.Window(), nullptr);
    SetForegroundWindow(cover.Window());
    WaitPumping(100);
    ASSERT_EQ(TopLevelWindowAt(screen), cover.Window());
    const size_t before = WaitForButtons(0).size();
    EXPECT_FALSE(ClearForInput(window_, {screen}));
    EXPECT_FALSE(ClickAt(window_, point, BUTTON_PRIMARY, true, 0, 0));
    WaitPumping(300);
    EXPECT_EQ(TopLevelWindowAt(screen), cover.Window()) << "the question raised the window";
    EXPECT_EQ(GetForegroundWindow(), cover.Window());

    RaiseWindow(window_);
    EXPECT_EQ(PumpUntil([&] { return TopLevelWindowAt(screen) == window_; }, 2000), !topmost);
    EXPECT_EQ(ClickAt(window_, point, BUTTON_PRIMARY, true, 0, 0), !topmost);
    EXPECT_EQ(WaitForButtons(before + 2).size(), topmost ? before : before + 2);
    WaitPumping(200);
    for (const MouseLogLine& line : ReadMouseLog(coverLog.path()))
      EXPECT_EQ(line.message, "MOUSEMOVE") << "a button on the window over the point";
  }
}

// A window comes over the point while the pointer rests there for the
// click's pre-delay: the press is looked at then, and nothing is pressed.
TEST_F(InputOnWindow, AWindowArrivingDuringThePreDelayGetsNoPress) {
  const POINT point = AtClient(200, 150);
  const POINT screen = WindowToScreen(window_, point);
  TempFile coverLog(".log");
  TestWindowProcess cover("--title \"Kelvadi cover\" --rect " + std::to_string(screen.x - 80) + " " +
                          std::to_string(screen.y - 80) + " 160 160 --topmost --hidden --log \"" +
                          coverLog.path() + "\"");
  const HWND coverWindow = cover.Window(false);
  ASSERT_NE(coverWindow, nullptr);
  ASSERT_EQ(TopLevelWindowAt(screen), window_);
  const size_t before = WaitForButtons(0).size();
  // Another thread shows it once the pointer rests on the point: this one
  // is inside the click then.
  constexpr DWORD kPreDelayMs = 3000;
  bool rested = false, arrived = false;
  DWORD arrivedAt = 0;
  std::thread arrive([&] {
    for (const DWORD start = GetTickCount(); !rested && GetTickCount() - start < 5000; Sleep(10)) {
      POINT at{};
      rested = GetCursorPos(&at) && PointEquals(at, screen);
    }
    if (!rested) return;
    for (const DWORD start = GetTickCount(); !arrived && GetTickCount() - start < 2000; Sleep(20)) {
      ShowWindow(coverWindow, SW_SHOWNOACTIVATE);
      arrived = TopLevelWindowAt(screen) == coverWindow;
    }
    arrivedAt = GetTickCount();
  });
  // The press is looked at no sooner than the pre-delay after this.
  const DWORD clickStart = GetTickCount();
  const bool clicked = ClickAt(window_, point, BUTTON_PRIMARY, true, 0, kPreDelayMs);
  arrive.join();
  ASSERT_TRUE(rested);
  ASSERT_TRUE(arrived) << "the window came over the point";
  ASSERT_LT(arrivedAt - clickStart, kPreDelayMs)
      << "the window came over the point before the press was looked at";
  EXPECT_FALSE(clicked);
  WaitPumping(300);
  for (const MouseLogLine& line : ReadMouseLog(coverLog.path()))
    EXPECT_EQ(line.message, "MOUSEMOVE") << "a button on the window that arrived";
  EXPECT_EQ(WaitForButtons(before).size(), before) << "a button on the window under it";
  EXPECT_FALSE(IsMouseButtonDown(BUTTON_PRIMARY));
}

// Only releases go without the guard: press flags are refused, with nothing
// sent.
TEST_F(InputOnWindow, TheRawSenderOnlyReleases) {
  const POINT p = WindowToScreen(window_, AtClient(40, 40));
  MoveMouseAbs(p.x, p.y);
  ASSERT_TRUE(CursorReaches(p));
  for (const DWORD flags : {MOUSE_LEFT_DOWN, MOUSE_RIGHT_DOWN, MOUSE_MIDDLE_DOWN,
                            MOUSE_LEFT_DOWN | MOUSE_LEFT_UP, 0u})
    EXPECT_FALSE(ReleaseMouseButtons(flags)) << flags;
  EXPECT_FALSE(IsMouseButtonDown(BUTTON_PRIMARY));
  EXPECT_FALSE(IsMouseButtonDown(BUTTON_SECONDARY));
  // A release alone goes: the window logs it.
  EXPECT_TRUE(ReleaseMouseButtons(MOUSE_LEFT_UP));
  const std::vector<MouseLogLine> buttons = WaitForButtons(1);
  ASSERT_EQ(buttons.size(), 1u) << "only the release";
  EXPECT_EQ(buttons[0].message, "LBUTTONUP");
}

TEST_F(InputOnWindow, ClickOnAnInvalidWindowSendsNothing) {
  EXPECT_FALSE(ClickAt(nullptr, AtClient(10, 10), BUTTON_PRIMARY, false, 0, 0));
  EXPECT_FALSE(ClickAtEx(reinterpret_cast<HWND>(0x1234), {0, 0}, BUTTON_PRIMARY, false, true, 0, 0));
  WaitPumping(200);
  for (const MouseLogLine& line : ReadMouseLog(log_.path())) {
    EXPECT_EQ(line.message, "MOUSEMOVE");
    EXPECT_FALSE(line.x == 10 && line.y == 10) << "the pointer went to the click point";
  }
}

TEST_F(InputOnWindow, DragIsSeenAsDownMovesWithTheButtonAndUp) {
  const POINT start = WindowToScreen(window_, AtClient(20, 20));
  MoveMouseAbs(start.x, start.y);
  WaitPumping(kSettleMs);
  ASSERT_TRUE(PressButtonsOn(window_, MOUSE_LEFT_DOWN));
  Sleep(30);
  EXPECT_TRUE(IsMouseButtonDown(BUTTON_PRIMARY));
  EXPECT_FALSE(IsMouseButtonDown(BUTTON_SECONDARY));
  // Each move is let through before the next: a system merges the moves
  // waiting in a busy window's queue into one.
  for (int step = 1; step <= 4; ++step) {
    const int x = 20 + 40 * step, y = 20 + 30 * step;
    const POINT p = WindowToScreen(window_, AtClient(x, y));
    MoveMouseAbs(p.x, p.y);
    WaitForMouseLog(log_.path(), [&](const std::vector<MouseLogLine>& l) {
      return !l.empty() && l.back().message == "MOUSEMOVE" && l.back().x == x && l.back().y == y;
    });
  }
  ASSERT_TRUE(ReleaseMouseButtons(MOUSE_LEFT_UP));
  Sleep(30);
  EXPECT_FALSE(IsMouseButtonDown(BUTTON_PRIMARY));

  const std::vector<MouseLogLine> lines =
      WaitForMouseLog(log_.path(), [](const std::vector<MouseLogLine>& l) {
        return !l.empty() && l.back().message == "LBUTTONUP";
      });
  ASSERT_FALSE(lines.empty());
  size_t down = 0;
  while (down < lines.size() && lines[down].message != "LBUTTONDOWN") ++down;
  ASSERT_LT(down, lines.size());
  EXPECT_EQ(lines[down].x, 20);
  EXPECT_EQ(lines[down].y, 20);
  int movesHeld = 0;
  for (size_t i = down + 1; i + 1 < lines.size(); ++i) {
    EXPECT_EQ(lines[i].message, "MOUSEMOVE");
    if (lines[i].keys & MK_LBUTTON) ++movesHeld;
  }
  EXPECT_GE(movesHeld, 4);
  EXPECT_EQ(lines.back().message, "LBUTTONUP");
  EXPECT_EQ(lines.back().x, 180);
  EXPECT_EQ(lines.back().y, 140);
}

TEST_F(InputOnWindow, WindowOperations) {
  RECT outer{};
  GetWindowRect(window_, &outer);
  const POINT p = WindowToScreen(window_, {5, 7});
  EXPECT_EQ(p.x, outer.left + 5);
  EXPECT_EQ(p.y, outer.top + 7);
  const HWND child = FindWindowExA(window_, nullptr, "STATIC", "label");
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(GetTopLevelWindow(child), window_);
  EXPECT_EQ(GetTopLevelWindow(window_), window_);
  EXPECT_EQ(GetTopLevelWindow(nullptr), nullptr);
  EXPECT_FLOAT_EQ(PointDistance({0, 0}, {3, 4}), 5.0f);
  EXPECT_FLOAT_EQ(PointDistance({-2, 7}, {-2, 7}), 0.0f);
  EXPECT_TRUE(PointEquals({3, 4}, {3, 4}));
  EXPECT_FALSE(PointEquals({3, 4}, {4, 3}));
}

int g_timerTicks = 0;
void CALLBACK CountTick(HWND, UINT, UINT_PTR, DWORD) { ++g_timerTicks; }

TEST(WaitPumping, RunsTimersWhileWaitingAndZeroReturnsAtOnce) {
  g_timerTicks = 0;
  const UINT_PTR timer = SetTimer(nullptr, 0, 30, CountTick);
  ASSERT_NE(timer, 0u);
  const DWORD start = GetTickCount();
  WaitPumping(300);
  EXPECT_GE(GetTickCount() - start, 300u);
  KillTimer(nullptr, timer);
  EXPECT_GE(g_timerTicks, 1);

  PostThreadMessageA(GetCurrentThreadId(), WM_APP, 0, 0);
  WaitPumping(0);
  MSG msg;
  EXPECT_TRUE(PeekMessageA(&msg, nullptr, WM_APP, WM_APP, PM_NOREMOVE)) << "nothing was pumped";
  PumpMessages();
  EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE));
}

}  // namespace
