// Saves what a person sees of the skinned dialog: expanded with its texts,
// and collapsed with auto-play running. The build turns the two BMPs into
// kelvadi_skin.png beside them.
#include <gtest/gtest.h>

#include "tests/win/skin/SkinDialogHarness.h"
#include "tools/art/BmpFile.h"

namespace {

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
    EXPECT_TRUE(WriteBmp("kelvadi_skin_expanded.bmp", WholeWindow(d)));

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
