// The skinned dialog on screen: its background, text slots and buttons as
// the screen really shows them.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "screen/InputMath.h"
#include "screen/InputPrimitives.h"
#include "tests/win/UserMouse.h"
#include "tests/win/skin/SkinDialogHarness.h"
#include "tools/art/Art.h"

namespace {

constexpr int kButtons[] = {IDC_AUTOPLAY, IDC_SHOWHINT, IDC_PLAYHINT, IDC_COLLAPSE};

RECT ChildRect(HWND dialog, HWND child) {
  RECT rect{};
  ::GetWindowRect(child, &rect);
  ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

// Puts the cursor on the centre of the window; its screen rectangle.
RECT PointAtCentre(HWND window) {
  RECT rect{};
  ::GetWindowRect(window, &rect);
  ::SetCursorPos((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
  return rect;
}

bool InsideAny(const std::vector<RECT>& rects, int x, int y) {
  for (const RECT& r : rects) {
    if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return true;
  }
  return false;
}

// Pixels of the client (outside the buttons) that differ from the skin read
// from skinRow down; the count, and the first one for the message.
struct Mismatch {
  int count = 0;
  std::string first;
};

Mismatch CompareWithSkin(SkinDialogHarness& dialog, const Canvas& shown, int skinRow, int rows) {
  const Canvas skin = ResourcePicture(IDB_SKIN);
  std::vector<RECT> buttons;
  for (int id : kButtons) buttons.push_back(ChildRect(dialog.m_hWnd, dialog.Item(id)));
  Mismatch result;
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < shown.width && x < skin.width; ++x) {
      if (InsideAny(buttons, x, y) || shown.At(x, y) == skin.At(x, y + skinRow)) continue;
      if (result.count++ == 0) result.first = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
    }
  }
  return result;
}

// Waits until the screen shows the picture on the button (the input or the
// state change that brings it is handled a moment later).
void ExpectButtonShows(HWND button, UINT pictureId) {
  const Canvas picture = ResourcePicture(pictureId);
  int differing = 0;
  PumpUntil([&] {
    const Canvas shown = CaptureClient(button);
    differing = 0;
    for (int y = 0; y < shown.height && y < picture.height; ++y) {
      for (int x = 0; x < shown.width && x < picture.width; ++x) differing += shown.At(x, y) != picture.At(x, y);
    }
    return differing == 0;
  });
  EXPECT_EQ(differing, 0) << "button " << ::GetDlgCtrlID(button) << " is not showing picture " << pictureId;
}

bool CaptureBecomes(HWND expected) {
  return PumpUntil([expected] { return ::GetCapture() == expected; });
}

// The button pictures by number, as the dialog's buttons ask for them:
// which button and state each resource holds.
struct ButtonPicture {
  int id;
  const char* caption;
  ButtonStyle style;
  ButtonState state;
};

TEST(ButtonPictures, EachNumberHoldsItsButtonAndState) {
  using enum ButtonState;
  const ButtonPicture pictures[] = {
      {150, "AUTOPLAY", ButtonStyle::Plain, Normal}, {151, "AUTOPLAY", ButtonStyle::Plain, Hover},
      {152, "AUTOPLAY", ButtonStyle::Plain, Down},   {224, "AUTOPLAY", ButtonStyle::Plain, Disabled},
      {153, "STOP", ButtonStyle::Stop, Normal},      {154, "STOP", ButtonStyle::Stop, Hover},
      {155, "STOP", ButtonStyle::Stop, Down},        {219, "STOP", ButtonStyle::Stop, Disabled},
      {144, "PLAY HINT", ButtonStyle::Plain, Normal}, {145, "PLAY HINT", ButtonStyle::Plain, Hover},
      {146, "PLAY HINT", ButtonStyle::Plain, Down},   {222, "PLAY HINT", ButtonStyle::Plain, Disabled},
      {147, "SHOW HINT", ButtonStyle::Plain, Normal}, {148, "SHOW HINT", ButtonStyle::Plain, Hover},
      {149, "SHOW HINT", ButtonStyle::Plain, Down},   {223, "SHOW HINT", ButtonStyle::Plain, Disabled},
      {138, "COLLAPSE", ButtonStyle::Plain, Normal},  {139, "COLLAPSE", ButtonStyle::Plain, Hover},
      {140, "COLLAPSE", ButtonStyle::Plain, Down},    {220, "COLLAPSE", ButtonStyle::Plain, Disabled},
      {141, "EXPAND", ButtonStyle::Plain, Normal},    {142, "EXPAND", ButtonStyle::Plain, Hover},
      {143, "EXPAND", ButtonStyle::Plain, Down},      {221, "EXPAND", ButtonStyle::Plain, Disabled},
  };
  for (const ButtonPicture& p : pictures) {
    const Canvas expected = DrawButton(p.caption, p.style, p.state);
    const Canvas actual = ResourcePicture(static_cast<UINT>(p.id));
    EXPECT_TRUE(actual.width == expected.width && actual.height == expected.height &&
                actual.pixels == expected.pixels)
        << "bitmap " << p.id << " is not " << p.caption << " in state " << static_cast<int>(p.state);
  }
}

// The board display's pictures whose numbers are easy to mix up.
TEST(BoardPictures, EachNumberHoldsItsPicture) {
  const int pipIds[7] = {162, 163, 164, 165, 166, 161, 160};
  std::vector<std::pair<int, Canvas>> pictures;
  for (int pips = 0; pips <= 6; ++pips) pictures.emplace_back(pipIds[pips], DrawPipPicture(pips));
  for (int points = 5; points <= 30; points += 5) pictures.emplace_back(203 + points / 5, DrawScore(points));
  pictures.emplace_back(169, DrawSideMarker(true));
  pictures.emplace_back(211, DrawSideMarker(false));
  pictures.emplace_back(170, DrawEndFrame());
  pictures.emplace_back(171, DrawEndInner());
  for (const auto& [id, expected] : pictures) {
    const Canvas actual = ResourcePicture(static_cast<UINT>(id));
    EXPECT_TRUE(actual.width == expected.width && actual.height == expected.height &&
                actual.pixels == expected.pixels)
        << "bitmap " << id;
  }
}

TEST(SkinDialog, PaintsTheSkinFromRowZeroWhenExpanded) {
  SkinDialogHarness dialog;
  dialog.whileShown = [](SkinDialogHarness& d) {
    const Canvas shown = d.Shown();
    EXPECT_EQ(shown.width, 227);
    EXPECT_EQ(shown.height, 328);
    const Mismatch mismatch = CompareWithSkin(d, shown, 0, shown.height);
    EXPECT_EQ(mismatch.count, 0) << "first at " << mismatch.first;
  };
  dialog.DoModal();
}

TEST(SkinDialog, PaintsTheSkinFromRow232WhenCollapsed) {
  SkinDialogHarness dialog;
  dialog.whileShown = [](SkinDialogHarness& d) {
    d.SetCollapsedLook(FALSE);
    d.Invalidate(FALSE);
    const Canvas shown = d.Shown();
    const Mismatch mismatch = CompareWithSkin(d, shown, 232, 328 - 232);
    EXPECT_EQ(mismatch.count, 0) << "first at " << mismatch.first;
  };
  dialog.DoModal();
}

TEST(SkinDialog, TextSlotIsDrawnInWhiteInsideItsRectangleOnly) {
  SkinDialogHarness dialog;
  dialog.whileShown = [](SkinDialogHarness& d) {
    const RECT all{0, 0, 227, 328};
    ASSERT_EQ(CountColour(d.Shown(), all, kWhite), 0) << "the skin itself has no pure white";
    // Longer than the slot: the rest is cut off at its right edge.
    EXPECT_TRUE(d.SetText(2, "Games: 1234567890123456789012345678901234567890", TRUE));
    const Canvas shown = d.Shown();
    const RECT slot = d.TextRect(2);
    EXPECT_GT(CountColour(shown, slot, kWhite), 20);
    EXPECT_EQ(CountColour(shown, all, kWhite), CountColour(shown, slot, kWhite));
  };
  dialog.DoModal();
}

TEST(SkinDialog, SetTextRefusesSlotsOutsideZeroToFour) {
  SkinDialogHarness dialog;
  dialog.whileShown = [](SkinDialogHarness& d) {
    EXPECT_FALSE(d.SetText(5, "Games: 9", TRUE));
    EXPECT_FALSE(d.SetText(-1, "Games: 9", TRUE));
    EXPECT_EQ(CountColour(d.Shown(), RECT{0, 0, 227, 328}, kWhite), 0);
  };
  dialog.DoModal();
}

TEST(SkinDialog, TextWithoutRedrawShowsAtTheNextPaint) {
  SkinDialogHarness dialog;
  dialog.whileShown = [](SkinDialogHarness& d) {
    EXPECT_TRUE(d.SetText(0, "Game Not Found", FALSE));
    EXPECT_EQ(CountColour(d.Shown(), d.TextRect(0), kWhite), 0);
    d.Invalidate(FALSE);
    EXPECT_GT(CountColour(d.Shown(), d.TextRect(0), kWhite), 0);
  };
  dialog.DoModal();
}

TEST(SkinDialog, TextRectanglesFollowTheClientAndSurviveMinimising) {
  SkinDialogHarness dialog;
  dialog.whileShown = [](SkinDialogHarness& d) {
    const RECT client = d.GetClientRect();
    const LONG w = client.right, h = client.bottom;
    const RECT expected[] = {{9, h - 19, w - 75, h - 2},
                             {w - 59, h - 19, w, h - 4},
                             {w - 215, h - 138, w - 116, h - 125},
                             {w - 115, h - 138, w - 5, h - 125},
                             {w - 215, h - 122, w - 5, h - 107}};
    for (int slot = 0; slot < 5; ++slot) {
      const RECT actual = d.TextRect(slot);
      EXPECT_TRUE(::EqualRect(&actual, &expected[slot])) << "slot " << slot;
    }
    d.SendMessage(WM_SIZE, SIZE_MINIMIZED, 0);
    const RECT kept = d.TextRect(0);
    EXPECT_TRUE(::EqualRect(&kept, &expected[0]));
  };
  dialog.DoModal();
}

TEST(SkinDialog, AutoPlayStateSwitchesPicturesAndDisablesTheHintButtons) {
  SkinDialogHarness dialog;
  dialog.whileShown = [](SkinDialogHarness& d) {
    d.Shown();
    ExpectButtonShows(d.Item(IDC_AUTOPLAY), IDB_AUTOPLAY_NORMAL);
    ExpectButtonShows(d.Item(IDC_SHOWHINT), IDB_SHOWHINT_NORMAL);
    ExpectButtonShows(d.Item(IDC_COLLAPSE), IDB_COLLAPSE_NORMAL);

    d.SetAutoPlayState(TRUE);
    d.Shown();
    ExpectButtonShows(d.Item(IDC_AUTOPLAY), IDB_STOP_NORMAL);
    ExpectButtonShows(d.Item(IDC_SHOWHINT), IDB_SHOWHINT_DISABLED);
    ExpectButtonShows(d.Item(IDC_PLAYHINT), IDB_PLAYHINT_DISABLED);

    // Auto-play ends while collapsed: Play Hint comes back, Show Hint does not.
    d.SetCollapsedLook(FALSE);
    d.SetAutoPlayState(FALSE);
    d.SetCollapsedState(FALSE);
    d.Shown();
    ExpectButtonShows(d.Item(IDC_AUTOPLAY), IDB_AUTOPLAY_NORMAL);
    ExpectButtonShows(d.Item(IDC_PLAYHINT), IDB_PLAYHINT_NORMAL);
    ExpectButtonShows(d.Item(IDC_SHOWHINT), IDB_SHOWHINT_DISABLED);
    ExpectButtonShows(d.Item(IDC_COLLAPSE), IDB_EXPAND_NORMAL);
  };
  dialog.DoModal();
}

TEST(BitmapBtn, HoverTakesTheCaptureAndLeavingGivesItBack) {
  SkinDialogHarness dialog;
  dialog.whileShown = [](SkinDialogHarness& d) {
    HWND button = d.Item(IDC_COLLAPSE);
    PointAtCentre(button);
    EXPECT_TRUE(CaptureBecomes(button));
    ExpectButtonShows(button, IDB_COLLAPSE_HOVER);

    POINT skinPoint{3, 3};
    ::ClientToScreen(d.m_hWnd, &skinPoint);
    ::SetCursorPos(skinPoint.x, skinPoint.y);
    EXPECT_TRUE(CaptureBecomes(nullptr));
    ExpectButtonShows(button, IDB_COLLAPSE_NORMAL);
  };
  dialog.DoModal();
}

TEST(BitmapBtn, ButtonDisabledUnderTheCursorShowsItsDisabledPicture) {
  SkinDialogHarness dialog;
  dialog.whileShown = [](SkinDialogHarness& d) {
    HWND button = d.Item(IDC_SHOWHINT);
    ::SetFocus(d.Item(IDC_AUTOPLAY));  // the button clicked last holds the focus
    const RECT rect = PointAtCentre(button);
    ASSERT_TRUE(CaptureBecomes(button));
    ASSERT_NE(::GetFocus(), button);

    d.SetAutoPlayState(TRUE);  // auto-play starts while the cursor rests on Show Hint
    d.Shown();
    EXPECT_NE(::GetCapture(), button);
    ExpectButtonShows(button, IDB_SHOWHINT_DISABLED);

    // Enabled again, it looks hovered only once the cursor moves on it.
    d.SetAutoPlayState(FALSE);
    d.Shown();
    ExpectButtonShows(button, IDB_SHOWHINT_NORMAL);
    ::SetCursorPos((rect.left + rect.right) / 2 + 3, (rect.top + rect.bottom) / 2);
    ExpectButtonShows(button, IDB_SHOWHINT_HOVER);
  };
  dialog.DoModal();
}

TEST(BitmapBtn, CaptureIsKeptWhileThePrimaryButtonIsHeldOutside) {
  SkinDialogHarness dialog;
  dialog.whileShown = [](SkinDialogHarness& d) {
    HWND button = d.Item(IDC_PLAYHINT);
    const RECT rect = PointAtCentre(button);
    ASSERT_TRUE(CaptureBecomes(button));
    UserMouseButtons(MOUSE_LEFT_DOWN);
    ExpectButtonShows(button, IDB_PLAYHINT_DOWN);

    // Over the skin, button still held: once the move is seen the button
    // looks normal, and it keeps the capture.
    ::SetCursorPos(rect.left + 40, rect.top - 60);
    ExpectButtonShows(button, IDB_PLAYHINT_NORMAL);
    EXPECT_EQ(::GetCapture(), button);

    UserMouseButtons(MOUSE_LEFT_UP);
    EXPECT_TRUE(CaptureBecomes(nullptr));
  };
  dialog.DoModal();
}

TEST(BitmapBtn, ButtonsAreOwnerDrawnWithoutTabStopAndShowAHand) {
  SkinDialogHarness dialog;
  dialog.whileShown = [](SkinDialogHarness& d) {
    for (int id : kButtons) {
      const LONG_PTR style = ::GetWindowLongPtrA(d.Item(id), GWL_STYLE);
      EXPECT_EQ(style & BS_TYPEMASK, BS_OWNERDRAW) << id;
      EXPECT_FALSE(style & WS_TABSTOP) << id;
    }
    HWND button = d.Item(IDC_AUTOPLAY);
    ::SetCursor(nullptr);
    EXPECT_TRUE(::SendMessageA(button, WM_SETCURSOR, reinterpret_cast<WPARAM>(button), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)));
    EXPECT_NE(::GetCursor(), nullptr);
  };
  dialog.DoModal();
}

}  // namespace
