// Clicks near the top-left corner of the virtual screen land on their exact
// point. There an absolute move scaled by 65535 / (size - 1), truncated,
// falls one pixel short, and a press is made only with the pointer on its
// point: such a point could never be clicked.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "screen/InputMath.h"
#include "screen/InputPrimitives.h"
#include "tests/win/PumpUntil.h"
#include "tests/win/TestWindowProcess.h"
#include "tests/win/WinTestFiles.h"

namespace {

// The offsets along an axis of that many pixels where a move scaled by
// 65535 / (size - 1), truncated, lands one short under the system's mapping
// (pixel floor(n * size / 65536)).
std::vector<int> TruncatedScaleFallsShort(int size) {
  std::vector<int> band;
  for (int offset = 0; offset < size; ++offset) {
    const auto n = static_cast<std::int64_t>(65535.0 / (size - 1) * offset);
    if (n * size / 65536 != offset) band.push_back(offset);
  }
  return band;
}

// An always-on-top window whose client area starts at the virtual screen's
// top-left corner, over whatever lies there (explorer's tray under Wine).
class CornerClicks : public testing::Test {
 protected:
  void SetUp() override {
    origin_ = {GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN)};
    RECT outer{0, 0, 240, 160};
    AdjustWindowRectEx(&outer, WS_OVERLAPPEDWINDOW, FALSE, WS_EX_TOPMOST);
    OffsetRect(&outer, origin_.x, origin_.y);
    helper_ = std::make_unique<TestWindowProcess>(
        "--title \"Kelvadi corner\" --color 336699 --topmost --rect " + std::to_string(outer.left) + " " +
        std::to_string(outer.top) + " " + std::to_string(outer.right - outer.left) + " " +
        std::to_string(outer.bottom - outer.top) + " --log \"" + log_.path() + "\"");
    window_ = helper_->Window();
    ASSERT_NE(window_, nullptr);
    SetForegroundWindow(window_);
    POINT client{0, 0};
    ClientToScreen(window_, &client);
    ASSERT_TRUE(PointEquals(client, origin_)) << "client area at " << client.x << "," << client.y;
  }

  POINT origin_{};
  TempFile log_{".log"};
  std::unique_ptr<TestWindowProcess> helper_;
  HWND window_ = nullptr;
};

TEST_F(CornerClicks, APointWhereATruncatedScaleFallsShortIsClickedExactly) {
  const std::vector<int> columns = TruncatedScaleFallsShort(GetSystemMetrics(SM_CXVIRTUALSCREEN));
  const std::vector<int> rows = TruncatedScaleFallsShort(GetSystemMetrics(SM_CYVIRTUALSCREEN));
  ASSERT_FALSE(columns.empty());
  ASSERT_FALSE(rows.empty());
  ASSERT_LT(columns.back(), 200);
  ASSERT_LT(rows.back(), 120);
  // Offsets from the client area's corner: in the band on both axes, on one
  // of them only.
  const struct {
    const char* name;
    int x, y;
  } points[] = {
      {"the band's last column and row", columns.back(), rows.back()},
      {"its first column and row", columns.front(), rows.front()},
      {"a band column, a row past the band", columns[columns.size() / 2], 140},
      {"a column past the band, a band row", 220, rows[rows.size() / 2]},
  };
  RECT outer{};
  GetWindowRect(window_, &outer);
  const POINT rest{origin_.x + 230, origin_.y + 150};
  size_t seen = 0;
  for (const auto& p : points) {
    SCOPED_TRACE(testing::Message() << p.name << ": " << p.x << "," << p.y);
    const POINT screen{origin_.x + p.x, origin_.y + p.y};
    ASSERT_TRUE(PumpUntil([&] { return TopLevelWindowAt(screen) == window_; }, 2000));
    SetCursorPos(rest.x, rest.y);
    ASSERT_TRUE(PumpUntil([&] {
      POINT at{};
      return GetCursorPos(&at) && PointEquals(at, rest);
    }, 1000));
    // Wine replays the X pointer's own motion shortly after a warp.
    WaitPumping(100);
    // A game's click: no pre-delay, the pointer left on the point.
    EXPECT_TRUE(ClickAt(window_, {screen.x - outer.left, screen.y - outer.top}, BUTTON_PRIMARY, false, 0, 0));
    std::vector<MouseLogLine> buttons;
    WaitForMouseLog(log_.path(), [&](const std::vector<MouseLogLine>& lines) {
      buttons.clear();
      for (const MouseLogLine& l : lines)
        if (l.message != "MOUSEMOVE") buttons.push_back(l);
      return buttons.size() >= seen + 2;
    });
    ASSERT_EQ(buttons.size(), seen + 2) << "the press and the release";
    EXPECT_EQ(buttons[seen].message, "LBUTTONDOWN");
    EXPECT_EQ(buttons[seen + 1].message, "LBUTTONUP");
    for (size_t i = seen; i < seen + 2; ++i) {
      EXPECT_EQ(buttons[i].x, p.x);
      EXPECT_EQ(buttons[i].y, p.y);
    }
    seen += 2;
  }
}

}  // namespace
