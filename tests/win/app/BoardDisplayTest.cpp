// The board display's pixels as the screen shows them, against the
// pictures laid by hand where each case puts them (pure white transparent).
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/TileTracking.h"
#include "tests/support/ScreenBuilder.h"
#include "tests/win/app/MainDialogHarness.h"
#include "tests/win/skin/SkinDialogHarness.h"

namespace {

struct Laid {
  int picture, x, y;
};

// The display's client as it must look: the skin from (11, 11), then the
// pictures in order, each without its pure white pixels.
Canvas Expected(int w, int h, const std::vector<Laid>& pictures) {
  static std::map<int, Canvas> loaded;
  const auto picture = [](int id) -> const Canvas& {
    auto found = loaded.find(id);
    if (found == loaded.end()) found = loaded.emplace(id, ResourcePicture(id)).first;
    return found->second;
  };
  Canvas canvas(w, h, 0);
  const Canvas& skin = picture(IDB_SKIN);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) canvas.Set(x, y, skin.At(x + 11, y + 11));
  }
  for (const Laid& laid : pictures) {
    const Canvas& p = picture(laid.picture);
    for (int y = 0; y < p.height; ++y) {
      for (int x = 0; x < p.width; ++x) {
        if (p.At(x, y) != kWhite) canvas.Set(laid.x + x, laid.y + y, p.At(x, y));
      }
    }
  }
  return canvas;
}

// "" when the two pictures are equal, else how many pixels differ and the first.
std::string Differing(const Canvas& shown, const Canvas& expected) {
  int count = 0;
  std::string first;
  for (int y = 0; y < shown.height; ++y) {
    for (int x = 0; x < shown.width; ++x) {
      if (shown.At(x, y) == expected.At(x, y)) continue;
      if (count++ == 0) first = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
    }
  }
  return count ? std::to_string(count) + " pixels differ, first at " + first : "";
}

// A tile face at (x, y) with the pips of its two halves and, when given, the
// two overlays.
void AddTile(std::vector<Laid>& laid, int x, int y, int leftPip, int rightPip, int overlayLeft = 0,
             int overlayRight = 0) {
  laid.push_back({IDB_TILE_FACE, x, y});
  if (overlayLeft) {
    laid.push_back({overlayLeft, x + 1, y + 1});
    laid.push_back({overlayRight, x + 13, y + 1});
  }
  laid.push_back({leftPip, x + 3, y + 3});
  laid.push_back({rightPip, x + 16, y + 3});
}

void StrikeEveryTile() {
  for (std::string& tile : g_EngineState.TilesLeft) tile = "..";
}

const int kPip[] = {IDB_PIP0, IDB_PIP1, IDB_PIP2, IDB_PIP3, IDB_PIP4, IDB_PIP5, IDB_PIP6};

class BoardDisplayTest : public MainDialogTest {
 protected:
  // Sets the engine's memory and the marks (start-up has reset them), shows
  // the reading (after the hint, if any) and compares the display's pixels
  // with the pictures laid as given.
  void ExpectShows(const std::function<void()>& prepare, const ScreenString& s, const MoveList* hint,
                   const std::vector<Laid>& laid, const char* what) {
    MainDialogHarness dialog;
    dialog.whileShown = [&](MainDialogHarness& d) {
      prepare();
      d.Display().SetScreenString(s);
      if (hint) d.Display().SetHintMove(*hint);
      ::RedrawWindow(d.Item(IDC_BOARD), nullptr, nullptr, RDW_UPDATENOW);
      WaitPumping(100);
      const Canvas shown = CaptureClient(d.Item(IDC_BOARD));
      EXPECT_EQ(Differing(shown, Expected(shown.width, shown.height, laid)), "") << what;
      secondPaint_ = [&] {
        d.Display().Repaint();
        ::RedrawWindow(d.Item(IDC_BOARD), nullptr, nullptr, RDW_UPDATENOW);
        WaitPumping(100);
        return CaptureClient(d.Item(IDC_BOARD));
      }();
    };
    dialog.DoModal();
  }
  Canvas secondPaint_{1, 1};
};

TEST_F(BoardDisplayTest, TheBlankStringShowsOnlyTheBackgroundEvenWithAHint) {
  const MoveList hint{43};
  ExpectShows([] {}, BlankScreenString, &hint, {}, "blank");
}

TEST_F(BoardDisplayTest, AHandStartShowsEveryTileAndTheMarks) {
  const auto prepare = [] {
    g_AppState.TileMarks[0] = true;   // 66
    g_AppState.TileMarks[27] = true;  // 00
  };
  std::vector<Laid> laid;
  for (int h = 6, i = 0; h >= 0; --h) {
    for (int l = h; l >= 0; --l, ++i) {
      const bool marked = i == 0 || i == 27;
      AddTile(laid, 3 + 29 * (6 - h), 53 + 16 * (6 - l), kPip[h], kPip[l], marked ? IDB_MARK_LEFT : 0,
              IDB_MARK_RIGHT);
    }
  }
  laid.push_back({IDB_SIDE_NO_CROSS, 130, 13});
  laid.push_back({IDB_NO_HINT, 2, 13});
  ExpectShows(prepare, ScreenBuilder(), nullptr, laid, "hand start");
}

TEST_F(BoardDisplayTest, AHintOnTheRightEndShowsOnceOnItsTileAndEnd) {
  const auto prepare = [] {
    StrikeEveryTile();
    g_EngineState.ScoringHints = "310";
  };
  const ScreenString s = ScreenBuilder().Hand({"55", "66", "31"}).Ends("3.1.").MyTurn();
  std::vector<Laid> laid;
  AddTile(laid, 3, 53, IDB_PIP6, IDB_PIP6, IDB_HAND_LEFT, IDB_HAND_RIGHT);   // 66
  AddTile(laid, 32, 69, IDB_PIP5, IDB_PIP5, IDB_HAND_LEFT, IDB_HAND_RIGHT);  // 55
  AddTile(laid, 90, 133, IDB_PIP3, IDB_PIP1, IDB_HINT_LEFT, IDB_HINT_RIGHT);  // 31, hinted
  laid.push_back({IDB_SIDE_CROSS, 130, 13});
  for (const auto& [x, y, pip] : {std::tuple{134, 39, IDB_PIP3}, std::tuple{186, 39, IDB_PIP1}}) {
    laid.push_back({IDB_END_FRAME, x, y});
    laid.push_back({IDB_END_INNER, x + 1, y + 1});
    laid.push_back({pip, x + 3, y + 3});
  }
  AddTile(laid, 2, 13, IDB_PIP3, IDB_PIP1);
  laid.push_back({IDB_SCORE5, 9, 30});
  laid.push_back({IDB_HINT_MARKER, 186, 27});
  const MoveList hint{46, 4};
  ExpectShows(prepare, s, &hint, laid, "hint {46, 4}");

  // The next paint without a new hint: the plain hand look, no marker.
  for (Laid& l : laid) {
    if (l.picture == IDB_HINT_LEFT) l.picture = IDB_HAND_LEFT;
    if (l.picture == IDB_HINT_RIGHT) l.picture = IDB_HAND_RIGHT;
  }
  laid.pop_back();
  EXPECT_EQ(Differing(secondPaint_, Expected(secondPaint_.width, secondPaint_.height, laid)), "");
}

TEST_F(BoardDisplayTest, TheEndsViewMoveShowsTheMarkerTwice) {
  const MoveList hint{43};
  ExpectShows(StrikeEveryTile, ScreenBuilder(), &hint,
              {{IDB_SIDE_NO_CROSS, 130, 13}, {IDB_NO_HINT, 2, 13}, {IDB_HINT_MARKER, 133, 26},
               {IDB_HINT_MARKER, 180, 26}},
              "hint {43}");
}

TEST_F(BoardDisplayTest, TenScoringHintsOnTheTurnShowTheFirstEight) {
  const auto prepare = [] {
    StrikeEveryTile();
    g_EngineState.ScoringHints = "110221332443554665000115442603";
  };
  const int slots[8][2] = {{2, 13}, {32, 13}, {62, 13}, {92, 13}, {2, 33}, {32, 33}, {62, 33}, {92, 33}};
  const int pips[8][3] = {{1, 1, 0}, {2, 2, 1}, {3, 3, 2}, {4, 4, 3}, {5, 5, 4}, {6, 6, 5}, {0, 0, 0}, {1, 1, 5}};
  std::vector<Laid> laid{{IDB_SIDE_NO_CROSS, 130, 13}};
  for (int j = 0; j < 8; ++j) {
    AddTile(laid, slots[j][0], slots[j][1], kPip[pips[j][0]], kPip[pips[j][1]]);
    laid.push_back({IDB_SCORE5 + pips[j][2], slots[j][0] + 7, slots[j][1] + 17});
  }
  ExpectShows(prepare, ScreenBuilder().MyTurn(), nullptr, laid, "ten hints");
}

TEST_F(BoardDisplayTest, NoScoringHintShowsItsPictureWhenItIsNotThePlayersTurn) {
  ExpectShows(StrikeEveryTile, ScreenBuilder(), nullptr, {{IDB_SIDE_NO_CROSS, 130, 13}, {IDB_NO_HINT, 2, 13}}, "no hint");
}

}  // namespace
