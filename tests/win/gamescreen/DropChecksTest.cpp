// The drop checks on crafted pictures, and whole drags seen by a window of
// another process that shows the picture only while a button is held.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "res/resource.h"
#include "screen/GameScreen.h"
#include "screen/InputMath.h"
#include "screen/InputPrimitives.h"
#include "screen/ScreenState.h"
#include "tests/win/TestWindowProcess.h"
#include "tests/win/WinTestFiles.h"
#include "tests/win/gamescreen/GamePictures.h"

namespace {

constexpr ColorRef kFelt = MakeColorRef(0x1F, 0x6B, 0x2E);
constexpr ColorRef kMarkExact = MakeColorRef(0xD9, 0xBF, 0x6F);       // 0x6FBFD9
constexpr ColorRef kMarkLight = MakeColorRef(0xFD, 0xEA, 0xC9);       // 0xC9EAFD
constexpr ColorRef kMarkLightFar = MakeColorRef(0xE9, 0xF9, 0xB5);    // 20 off on two channels
constexpr ColorRef kMarkLightTooFar = MakeColorRef(0xE8, 0xEA, 0xC9); // 21 off on red

// The check rectangle inside a picture of the window's 701 x 501 pixels.
constexpr ScreenRegion kCheck{100, 80, 399, 279};

// The picture's check rectangle, as a look captures it.
CBitmap CheckRegion(const CxImage& picture) {
  CBitmap whole, region;
  whole.Attach(picture.MakeBitmap());
  CropBitmap(whole, kCheck, region);
  return region;
}

class DropCheckCapture : public testing::Test {
 protected:
  void SetUp() override {
    ResetScreenState();
    MakeSolid(capture_, 701, 501, kFelt);
  }
  void TearDown() override { ResetScreenState(); }

  // Paints a mark picture at (x, y) of the check rectangle.
  void Mark(WORD id, int x, int y, ColorRef ink = kMarkExact) {
    PaintMaskPicture(capture_, id, kCheck.left + x, kCheck.top + y, ink, kFelt);
  }
  void Pixels(ColorRef color, int count, int x = 250, int y = 60) {
    for (int i = 0; i < count; ++i) PaintPixel(capture_, kCheck.left + x + 7 * i, kCheck.top + y, color);
  }
  DropCheck Small() { return FindDropMark(CheckRegion(capture_)); }
  DropCheck Large() { return FindDropMarkLarge(CheckRegion(capture_)); }
  static DropCheck CentreOf(WORD id, int x, int y) {
    const SIZE size = PictureSize(id);
    return {x + size.cx / 2, y + size.cy / 2};
  }

  CxImage capture_;
};

TEST_F(DropCheckCapture, SmallMarksAreFoundInTheirOrderInEitherMarkColour) {
  const struct {
    const char* name;
    WORD id;
    ColorRef ink;
  } rows[] = {
      {"down", IDB_DROP_MARK_DOWN, kMarkExact},   {"right", IDB_DROP_MARK_RIGHT, kMarkLight},
      {"up", IDB_DROP_MARK_UP, kMarkLightFar},    {"left", IDB_DROP_MARK_LEFT, kMarkExact},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    MakeSolid(capture_, 701, 501, kFelt);
    Mark(row.id, 120, 90, row.ink);
    EXPECT_EQ(Small(), CentreOf(row.id, 120, 90));
  }
  // Every mark in one picture: the down mark is looked for first, wherever
  // it lies.
  MakeSolid(capture_, 701, 501, kFelt);
  Mark(IDB_DROP_MARK_LEFT, 20, 10);
  Mark(IDB_DROP_MARK_RIGHT, 60, 20);
  Mark(IDB_DROP_MARK_DOWN, 200, 150);
  EXPECT_EQ(Small(), CentreOf(IDB_DROP_MARK_DOWN, 200, 150));
}

TEST_F(DropCheckCapture, NoMarkInOtherColoursOrOutsideTheRectangle) {
  EXPECT_EQ(Small(), (DropCheck{0, 0}));
  Mark(IDB_DROP_MARK_DOWN, 120, 90, kMarkLightTooFar);
  Mark(IDB_DROP_MARK_UP, 60, 90, MakeColorRef(0xD9, 0xBF, 0x70));  // exact colour only
  PaintMaskPicture(capture_, IDB_DROP_MARK_DOWN, kCheck.right + 2, kCheck.top + 10, kMarkExact,
                   kFelt);
  EXPECT_EQ(Small(), (DropCheck{0, 0}));
}

TEST_F(DropCheckCapture, MarkAtTheLeftEdgeGivesOneLikeWarningColours) {
  Mark(IDB_DROP_MARK_DOWN, 0, 40);
  EXPECT_EQ(Small().dx, 1);
}

TEST_F(DropCheckCapture, WarningColoursWinOverAMark) {
  const struct {
    const char* name;
    ColorRef color;
    int count;
    bool warning;
  } rows[] = {
      {"3 of 0xBAE8F3 within 2", MakeColorRef(0xF3, 0xE6, 0xBC), 3, true},
      {"2 of 0xBAE8F3", MakeColorRef(0xF3, 0xE8, 0xBA), 2, false},
      {"3 of 0xBAE8F3 off by 3", MakeColorRef(0xF0, 0xE8, 0xBA), 3, false},
      {"2 of 0x9DDBEC within 4", MakeColorRef(0xE8, 0xDB, 0xA1), 2, true},
      {"2 of 0x92B39F within 3", MakeColorRef(0x9F, 0xB0, 0x92), 2, true},
      {"2 of 0x6F8DC6 within 3", MakeColorRef(0xC6, 0x8D, 0x72), 2, true},
      {"1 of 0x6F8DC6", MakeColorRef(0xC6, 0x8D, 0x6F), 1, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    MakeSolid(capture_, 701, 501, kFelt);
    Mark(IDB_DROP_MARK_RIGHT, 120, 90);
    Pixels(row.color, row.count);
    EXPECT_EQ(Small(), row.warning ? DropCheck(1, 1) : CentreOf(IDB_DROP_MARK_RIGHT, 120, 90));
  }
}

TEST_F(DropCheckCapture, OutlinePairGivesTheCentreOfItsSecondPicture) {
  const struct {
    const char* name;
    WORD first, second;
    bool paintFirst, paintSecond;
    bool found;
  } rows[] = {
      {"pair 246/253", IDB_OUTLINE_A1, IDB_OUTLINE_A2, true, true, true},
      {"pair 245/256", IDB_OUTLINE_B1, IDB_OUTLINE_B2, true, true, true},
      {"pair 247/254", IDB_OUTLINE_C1, IDB_OUTLINE_C2, true, true, true},
      {"pair 248/255", IDB_OUTLINE_D1, IDB_OUTLINE_D2, true, true, true},
      {"first without its second", IDB_OUTLINE_A1, IDB_OUTLINE_A2, true, false, false},
      {"second alone", IDB_OUTLINE_C1, IDB_OUTLINE_C2, false, true, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    MakeSolid(capture_, 701, 501, kFelt);
    if (row.paintFirst) Mark(row.first, 10, 10);
    if (row.paintSecond) Mark(row.second, 150, 60, kMarkLight);
    EXPECT_EQ(Large(), row.found ? CentreOf(row.second, 150, 60) : DropCheck(0, 0));
  }
}

// Whole drags on a window of another process that logs its mouse messages
// and shows a crafted picture only while a button is held, as the game shows
// its drop marks only while a tile is held: the looks must see the screen as
// it is during the drag.
class DragOnWindow : public testing::Test {
 protected:
  void SetUp() override {
    ResetScreenState();
    Open("");
    ASSERT_NE(window_, nullptr);
    RECT outer{};
    GetWindowRect(window_, &outer);
    POINT client{0, 0};
    ClientToScreen(window_, &client);
    clientOrigin_ = {client.x - outer.left, client.y - outer.top};
    MakeSolid(capture_, 701, 501, kFelt);
  }

  // The window again, with those extra arguments, on top.
  void Open(const std::string& extra) {
    helper_.reset();
    helper_ = std::make_unique<TestWindowProcess>(
        "--title \"Kelvadi drag\" --color 1F6B2E --rect 200 150 700 500 --log \"" + log_.path() +
        "\" " + extra);
    window_ = helper_->Window();
    if (window_) SetForegroundWindow(window_);
  }

  // Opens the window showing the picture's client part while a button is held.
  void ShowWhileHeld() {
    CxImage client;
    MakeSolid(client, 701 - clientOrigin_.x, 501 - clientOrigin_.y, kFelt);
    for (int y = 0; y < static_cast<int>(client.GetHeight()); ++y)
      for (int x = 0; x < static_cast<int>(client.GetWidth()); ++x)
        PaintPixel(client, x, y, PixelAt(capture_, x + clientOrigin_.x, y + clientOrigin_.y));
    WriteBmpFile(picture_.path(), client);
    Open("--bitmap \"" + picture_.path() + "\" --while-held");
  }
  void TearDown() override {
    SwapMouseButton(FALSE);
    ResetScreenState();
  }

  struct Drag {
    std::vector<MouseLogLine> buttons;  // without the moves, this drag's only
    POINT releasedAt{};                 // window-relative
    bool restored = false;              // a move back to the start after the release
  };

  // Drags from (150, 420) to the drop target (300, 300) on a window that
  // shows the picture as it stands while the button is held; the pointer
  // rests on the start first, as a player's would.
  Drag RunDrag() {
    ShowWhileHeld();
    EXPECT_NE(window_, nullptr);
    const size_t before = ReadMouseLog(log_.path()).size();
    const POINT start = WindowToScreen(window_, kFrom);
    SetCursorPos(start.x, start.y);
    WaitPumping(150);
    DragInfo info;
    info.from = kFrom;
    info.to = kTo;
    info.restoreCursor = true;
    info.check = kCheck;
    info.restoreDelay = 20;
    EXPECT_TRUE(DragTile(window_, info));
    // Done when the button that went down first is up again and the pointer
    // is back on the start.
    Drag drag;
    WaitForMouseLog(log_.path(), [&](const std::vector<MouseLogLine>& all) {
      drag = Drag{};
      std::string up;
      bool released = false;
      for (size_t i = before; i < all.size(); ++i) {
        const MouseLogLine& l = all[i];
        const POINT at{l.x + clientOrigin_.x, l.y + clientOrigin_.y};
        if (l.message != "MOUSEMOVE") drag.buttons.push_back(l);
        if (up.empty() && l.message.size() > 4 && l.message.ends_with("DOWN"))
          up = l.message.substr(0, l.message.size() - 4) + "UP";
        if (!released && !up.empty() && l.message == up) {
          released = true;
          drag.releasedAt = at;
        } else if (released && l.message == "MOUSEMOVE" && at.x == kFrom.x && at.y == kFrom.y) {
          drag.restored = true;
        }
      }
      return drag.restored;
    });
    return drag;
  }

  static long Count(const Drag& drag, const char* message) {
    long n = 0;
    for (const MouseLogLine& l : drag.buttons) n += l.message == message;
    return n;
  }

  static constexpr POINT kFrom{150, 420};
  static constexpr POINT kTo{300, 300};
  TempFile log_{".log"}, picture_{".bmp"};
  std::unique_ptr<TestWindowProcess> helper_;
  HWND window_ = nullptr;
  POINT clientOrigin_{};
  CxImage capture_;
};

bool Same(POINT a, POINT b) { return a.x == b.x && a.y == b.y; }

TEST_F(DragOnWindow, WhatTheChecksFindDecidesWhereTheTileIsReleased) {
  const SIZE down = PictureSize(IDB_DROP_MARK_DOWN);
  const SIZE outline = PictureSize(IDB_OUTLINE_A2);
  const struct {
    const char* name;
    void (*paint)(CxImage&);
    long otherClicks;
    POINT releasedAt;
  } rows[] = {
      {"small mark",
       [](CxImage& c) { PaintMaskPicture(c, IDB_DROP_MARK_DOWN, kCheck.left + 40, kCheck.top + 30, kMarkExact, kFelt); },
       0, {kCheck.left + 40 + down.cx / 2, kCheck.top + 30 + down.cy / 2}},
      {"warning colours",
       [](CxImage& c) { PaintRect(c, kCheck.left + 5, kCheck.top + 5, 2, 2, MakeColorRef(0xC6, 0x8D, 0x6F)); },
       0, kTo},
      {"mark at the left edge",
       [](CxImage& c) { PaintMaskPicture(c, IDB_DROP_MARK_DOWN, kCheck.left, kCheck.top + 30, kMarkExact, kFelt); },
       0, kTo},
      {"nothing", [](CxImage&) {}, 6, kTo},
      {"outline pair",
       [](CxImage& c) {
         PaintMaskPicture(c, IDB_OUTLINE_A1, kCheck.left + 10, kCheck.top + 10, kMarkExact, kFelt);
         PaintMaskPicture(c, IDB_OUTLINE_A2, kCheck.left + 150, kCheck.top + 60, kMarkExact, kFelt);
       },
       3, {kCheck.left + 150 + outline.cx / 2, kCheck.top + 60 + outline.cy / 2}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    MakeSolid(capture_, 701, 501, kFelt);
    row.paint(capture_);
    const Drag drag = RunDrag();
    ASSERT_FALSE(drag.buttons.empty());
    EXPECT_EQ(drag.buttons.front().message, "LBUTTONDOWN");
    EXPECT_EQ(drag.buttons.front().x + clientOrigin_.x, kFrom.x);
    EXPECT_EQ(drag.buttons.front().y + clientOrigin_.y, kFrom.y);
    EXPECT_EQ(Count(drag, "RBUTTONDOWN"), row.otherClicks);
    EXPECT_EQ(Count(drag, "RBUTTONUP"), row.otherClicks);
    EXPECT_EQ(Count(drag, "LBUTTONUP"), 1);
    EXPECT_TRUE(Same(drag.releasedAt, row.releasedAt))
        << drag.releasedAt.x << "," << drag.releasedAt.y;
    EXPECT_TRUE(drag.restored) << "the pointer goes back where it was";
  }
}

// Moves the pointer at the first tick that finds the drag's button held:
// the drag pumps messages only in the waits of its looks.
POINT g_pointerMove{};
void CALLBACK MovePointerOnceDragging(HWND, UINT, UINT_PTR timer, DWORD) {
  if (!(GetAsyncKeyState(VK_LBUTTON) & 0x8000)) return;
  KillTimer(nullptr, timer);
  POINT p{};
  GetCursorPos(&p);
  SetCursorPos(p.x + g_pointerMove.x, p.y + g_pointerMove.y);
}

TEST_F(DragOnWindow, PointerMovedElevenPixelsDuringTheLooksEndsThemWhereItIs) {
  // Nothing to find: without the user's move the checks would click six times.
  g_pointerMove = {-11, 0};
  const UINT_PTR timer = SetTimer(nullptr, 0, 20, MovePointerOnceDragging);
  ASSERT_NE(timer, 0u);
  const Drag drag = RunDrag();
  KillTimer(nullptr, timer);
  EXPECT_EQ(Count(drag, "RBUTTONDOWN"), 0);
  EXPECT_TRUE(Same(drag.releasedAt, {kTo.x - 11, kTo.y}))
      << drag.releasedAt.x << "," << drag.releasedAt.y;
}

TEST_F(DragOnWindow, SwappedButtonsStillDragWithThePhysicalLeftButton) {
  // Warning colours: the drag ends at its first look.
  PaintRect(capture_, kCheck.left + 5, kCheck.top + 5, 2, 2, MakeColorRef(0xC6, 0x8D, 0x6F));
  SwapMouseButton(TRUE);
  ASSERT_NE(GetSystemMetrics(SM_SWAPBUTTON), 0);
  // What the window sees of the physical left button, whichever way the
  // system maps it: a click of the secondary role sends it.
  const size_t before = ReadMouseLog(log_.path()).size();
  ASSERT_TRUE(ClickAt(window_, {400, 200}, BUTTON_SECONDARY, false, 0, 50));
  std::vector<MouseLogLine> click;
  WaitForMouseLog(log_.path(), [&](const std::vector<MouseLogLine>& all) {
    click.clear();
    for (size_t i = before; i < all.size(); ++i)
      if (all[i].message != "MOUSEMOVE") click.push_back(all[i]);
    return click.size() >= 2;
  });
  ASSERT_EQ(click.size(), 2u);
  const std::string physicalLeftDown = click[0].message;

  const Drag drag = RunDrag();
  ASSERT_FALSE(drag.buttons.empty());
  EXPECT_EQ(drag.buttons.front().message, physicalLeftDown);
}

}  // namespace
