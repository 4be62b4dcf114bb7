// Saves what a person sees of the skinned dialog: expanded with its texts,
// and collapsed with auto-play running. The build turns the two BMPs into
// kelvadi_skin.png beside them.
#include <gtest/gtest.h>

#include "framework/TransBmp.h"
#include "screen/InputPrimitives.h"
#include "tests/win/skin/SkinDialogHarness.h"
#include "tools/art/BmpFile.h"

namespace {

// Draws a game on the felt with the board pictures, where the board display
// puts them, so the screenshot shows the tile art in place.
class SampleBoard {
 public:
  explicit SampleBoard(HDC dc) : dc_(dc) {}

  void Draw() {
    Picture(IDB_SIDE_CROSS, 130, 13);
    const int ends[4][3] = {{134, 39, 5}, {161, 17, 0}, {186, 39, 3}, {161, 61, 6}};
    for (const auto& end : ends) {
      Picture(IDB_END_FRAME, end[0], end[1]);
      Picture(IDB_END_INNER, end[0] + 1, end[1] + 1);
      Pip(end[2], end[0] + 3, end[1] + 3);
    }
    for (int high = 6; high >= 0; --high) {
      for (int low = high; low >= 0; --low) {
        if ((high * 7 + low) % 4 == 1) continue;  // seen played: the felt shows
        const int x = 3 + 29 * (6 - high), y = 53 + 16 * (6 - low);
        Picture(IDB_TILE_FACE, x, y);
        if (high == 6 && low == 4) Halves(IDB_HINT_LEFT, IDB_HINT_RIGHT, x, y);
        if ((high == 5 && low == 0) || (high == 3 && low == 3)) Halves(IDB_HAND_LEFT, IDB_HAND_RIGHT, x, y);
        if (high == 2 && low == 1) Halves(IDB_MARK_LEFT, IDB_MARK_RIGHT, x, y);
        Pip(high, x + 3, y + 3);
        Pip(low, x + 16, y + 3);
      }
    }
    const int hints[3][3] = {{6, 4, IDB_SCORE15}, {5, 0, IDB_SCORE10}, {3, 3, IDB_SCORE20}};
    for (int i = 0; i < 3; ++i) {
      const int sx = 2 + 30 * i, sy = 13;
      Picture(IDB_TILE_FACE, sx, sy);
      Pip(hints[i][0], sx + 3, sy + 3);
      Pip(hints[i][1], sx + 16, sy + 3);
      Picture(static_cast<UINT>(hints[i][2]), sx + 7, sy + 17);
    }
    Picture(IDB_HINT_MARKER, 186, 39 - 12);
  }

 private:
  void Picture(UINT id, int x, int y) {
    CTransBmp picture;
    picture.LoadBitmap(id);
    picture.DrawTransparent(dc_, x + kBoardX, y + kBoardY);
  }
  void Halves(UINT left, UINT right, int x, int y) {
    Picture(left, x + 1, y + 1);
    Picture(right, x + 13, y + 1);
  }
  void Pip(int pips, int x, int y) {
    const UINT ids[7] = {IDB_PIP0, IDB_PIP1, IDB_PIP2, IDB_PIP3, IDB_PIP4, IDB_PIP5, IDB_PIP6};
    Picture(ids[pips], x, y);
  }

  static constexpr int kBoardX = 11, kBoardY = 11;  // where the board display sits
  HDC dc_;
};

Canvas WholeWindow(SkinDialogHarness& d) {
  d.Shown();
  return CaptureScreen(d.GetWindowRect());
}

void MoveUp(SkinDialogHarness& d, int id, int by) {
  RECT rect{};
  ::GetWindowRect(d.Item(id), &rect);
  ::MapWindowPoints(nullptr, d.m_hWnd, reinterpret_cast<POINT*>(&rect), 2);
  ::MoveWindow(d.Item(id), rect.left, rect.top - by, rect.right - rect.left, rect.bottom - rect.top, TRUE);
}

TEST(Screenshot, SavesTheSkinnedDialogExpandedAndCollapsed) {
  SkinDialogHarness dialog;
  dialog.whileShown = [](SkinDialogHarness& d) {
    d.SetText(0, "Watching the game", TRUE);
    d.SetText(2, "Games: 12", TRUE);
    d.SetText(3, "Wins: 7", TRUE);
    d.SetText(4, "Tokens: 1250", TRUE);
    d.Shown();
    HDC dc = ::GetDC(d.m_hWnd);
    SampleBoard(dc).Draw();
    ::ReleaseDC(d.m_hWnd, dc);
    d.WaitUntilScreenShows();
    EXPECT_TRUE(WriteBmp("kelvadi_skin_expanded.bmp", CaptureScreen(d.GetWindowRect())));

    // What the main dialog's Collapse does, then auto-play on.
    const RECT window = d.GetWindowRect();
    for (int id : {IDC_AUTOPLAY, IDC_SHOWHINT, IDC_PLAYHINT, IDC_COLLAPSE}) MoveUp(d, id, 232);
    d.MoveWindow(window.left, window.top, window.right - window.left, window.bottom - window.top - 232);
    d.SetCollapsedLook(FALSE);
    d.SetCollapsedState(FALSE);
    d.SetAutoPlayState(TRUE);
    d.SetText(0, "Playing", TRUE);
    d.SetText(1, "00:12:34", TRUE);
    EXPECT_TRUE(WriteBmp("kelvadi_skin_collapsed.bmp", WholeWindow(d)));
  };
  dialog.DoModal();
}

}  // namespace
