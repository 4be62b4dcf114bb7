// The places the program reads and clicks around the anchor against the
// simulated game's layout, drawn from the reading rules on its own: every
// place the game is read or clicked at lies within them, and they lie on the
// game's felt, so that a game wholly on the screen has them all on it.
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "screen/LocationRules.h"
#include "tools/gamesim/Layout.h"

namespace {

bool Holds(const ScreenRegion& outer, int left, int top, int right, int bottom) {
  return left >= outer.left && top >= outer.top && right <= outer.right && bottom <= outer.bottom;
}

TEST(GameExtent, LiesOnTheFeltAndHoldsEveryPlaceReadOrClicked) {
  const layout::Box felt = layout::kGameArea;
  EXPECT_TRUE(Holds({felt.left, felt.top, felt.right, felt.bottom}, GAME_EXTENT.left, GAME_EXTENT.top,
                    GAME_EXTENT.right, GAME_EXTENT.bottom));

  std::vector<layout::Offset> points = {layout::kShowCrossButton, layout::kLonePoint38,
                                        layout::kLonePoint40,     layout::kContinueButton,
                                        layout::kDropTargetEnds,  layout::kDropTargetBottom};
  for (const layout::Offset p : layout::kEndPoints) points.push_back(p);
  for (int slot = 0; slot < 18; ++slot) points.push_back(layout::HandPlace(slot));
  for (const layout::Offset p : points)
    EXPECT_TRUE(Holds(GAME_EXTENT, p.dx, p.dy, p.dx, p.dy)) << p.dx << "," << p.dy;

  std::vector<layout::Box> boxes = {layout::kSide42,     layout::kSide43,     layout::kCountUpper,
                                    layout::kCountLower, layout::kBoardCount, layout::kCheckRect,
                                    layout::ScoreRect()};
  for (const layout::EndPlace& end : layout::kEnds) {
    boxes.push_back(end.test);
    for (const layout::Offset half : {end.a, end.b})  // the tile half read at an end
      boxes.push_back({half.dx - 7, half.dy - 8, half.dx + 8, half.dy + 7});
  }
  // A lying tile's pip cells, both halves.
  std::vector<layout::Offset> tiles(std::begin(layout::kSidePlaces), std::end(layout::kSidePlaces));
  for (int slot = 0; slot < 18; ++slot) tiles.push_back(layout::HandPlace(slot));
  for (const layout::Offset t : tiles) boxes.push_back({t.dx - 17, t.dy - 8, t.dx + 18, t.dy + 7});
  for (const layout::Box& b : boxes)
    EXPECT_TRUE(Holds(GAME_EXTENT, b.left, b.top, b.right, b.bottom))
        << b.left << "," << b.top << "-" << b.right << "," << b.bottom;
}

}  // namespace
