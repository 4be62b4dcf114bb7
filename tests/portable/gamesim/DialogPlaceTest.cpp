// Where the game's dialogs stand: on the screen, apart from each other and
// never over a place the program reads, also on screens too narrow for them
// beside the game.
#include <gtest/gtest.h>

#include "tools/gamesim/DialogArt.h"
#include "tools/gamesim/Layout.h"

namespace {

struct Area {
  int left, top, right, bottom;  // exclusive right and bottom
  bool Overlaps(const Area& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
};

TEST(DialogPlace, OnTheScreenApartAndClearOfTheReadPlaces) {
  constexpr int kWidth = 290, kHeight = 115;
  const struct {
    int screenWidth, screenHeight;
    gamesim::WindowRect game;
    gamesim::Point anchor;
  } rows[] = {
      {1920, 1200, {40, 40, 1024, 768}, {600, 480}},   // room on the right
      {1920, 1200, {860, 40, 1024, 768}, {600, 480}},  // room on the left only
      {1280, 1024, {40, 40, 1024, 768}, {600, 480}},   // room below only
      {1280, 1024, {40, 200, 1024, 800}, {600, 780}},  // room above only
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.screenWidth << "x" << r.screenHeight << " game at " << r.game.x << ","
                                    << r.game.y);
    const int ax = r.game.x + r.anchor.x, ay = r.game.y + r.anchor.y;
    // The game area and the banner's search region (216 right, 86 down).
    const Area read{ax + layout::kGameArea.left, ay + layout::kGameArea.top, ax + 217, ay + 87};
    std::vector<Area> placed;
    for (const gamesim::DialogInfo& d : gamesim::Dialogs()) {
      const gamesim::Point p = gamesim::DialogScreenPlace(d.dialog, r.game, r.anchor, kWidth, kHeight,
                                                          r.screenWidth, r.screenHeight);
      const Area a{p.x, p.y, p.x + kWidth, p.y + kHeight};
      EXPECT_TRUE(a.left >= 0 && a.top >= 0 && a.right <= r.screenWidth && a.bottom <= r.screenHeight) << d.name;
      EXPECT_FALSE(a.Overlaps(read)) << d.name;
      for (const Area& other : placed) EXPECT_FALSE(a.Overlaps(other)) << d.name;
      placed.push_back(a);
    }
  }
}

}  // namespace
