// Input on a position shown as it is, with no game running: a click chooses
// an end or a side tile, a drag plays what the scene allows, buttons and
// points do what they stand for, and the log tells each of them.
#include <gtest/gtest.h>

#include "tests/portable/gamesim/FakeSimWindow.h"
#include "tools/gamesim/Layout.h"
#include "tools/gamesim/SimController.h"

namespace gamesim {
namespace {

class StaticTableTest : public ::testing::Test {
 protected:
  void Show(const std::string& words) { ASSERT_TRUE(sim.Handle("position text " + words).ok) << words; }
  void Press(layout::Offset at, bool down) { sim.Pointer(down, 0, false, {anchor.x + at.dx, anchor.y + at.dy}, now += 10); }
  void Click(layout::Offset at) {
    Press(at, true);
    Press(at, false);
  }
  void Drag(int slot) {
    const layout::Offset from = layout::HandPlace(slot / 2);
    Press({from.dx, from.dy - 1}, true);
    Press(layout::kDropTargetEnds, false);
  }
  // The last log line without its time.
  std::string Last() {
    const std::string line = sim.Handle("log").lines.back();
    return line.substr(0, line.find_last_of(' '));
  }

  FakeWindow window;
  Point anchor{700, 500};
  std::uint32_t now = 0;
  SimController sim{window, anchor, 100};
};

TEST_F(StaticTableTest, APlayOnTheSelectedEndIsJudgedByWhatTheSceneShows) {
  Show("hand=6452" + std::string(32, '.') + " ends=5.3. colors=Y.Y. turn=1 counts=7,8");
  Drag(2);
  EXPECT_EQ(Last(), "play 2 - rejected unselected");
  Click(layout::kEndPoints[0]);
  EXPECT_EQ(Last(), "select 44");
  Drag(0);
  EXPECT_EQ(Last(), "play 0 44 rejected misfit");
  Drag(2);
  EXPECT_EQ(Last(), "play 2 44 accepted 52 5");
  EXPECT_EQ(sim.GetScene().hand.substr(0, 4), "64..");
  EXPECT_EQ(sim.GetScene().ends, "2.3.");
  EXPECT_EQ(sim.GetScene().boardCount, 5);
  Drag(0);
  EXPECT_EQ(Last(), "play 0 - rejected unselected") << "a play ends the selection";
  Click(layout::kEndPoints[1]);
  Drag(0);
  EXPECT_EQ(Last(), "play 0 - rejected unselected") << "no end there to select";
}

TEST_F(StaticTableTest, LeadsAndPlaysBesideASideTile) {
  Show("hand=33" + std::string(34, '.') + " centre=210 turn=1");
  Drag(0);
  EXPECT_EQ(Last(), "play 0 lead accepted 33 0");
  EXPECT_EQ(sim.GetScene().ends, "d.d.");
  EXPECT_EQ(sim.GetScene().colors, "Y.W.") << "a lone double counts once";
  EXPECT_EQ(sim.GetScene().centre, 0);

  for (const auto& [side, point, code] : {std::tuple{"..41..", layout::kLonePoint38, 38},
                                          std::tuple{"....41", layout::kLonePoint40, 40}}) {
    Show(std::string("hand=1425") + std::string(32, '.') + " side=" + side + " turn=1");
    Click(point);
    EXPECT_EQ(Last(), "select " + std::to_string(code));
    Drag(2);
    EXPECT_EQ(Last(), "play 2 " + std::to_string(code) + " rejected misfit");
    Drag(0);
    EXPECT_EQ(Last(), "play 0 " + std::to_string(code) + " accepted 14 0");
    EXPECT_EQ(sim.GetScene().side, "......");
    EXPECT_EQ(sim.GetScene().ends, "1.1.");
  }
}

TEST_F(StaticTableTest, OffTheTurnNothingIsPlayedAndDropsOutsideTheZoneChangeNothing) {
  Show("hand=33" + std::string(34, '.') + " centre=210 turn=0");
  Drag(0);
  EXPECT_EQ(Last(), "play 0 - rejected turn");
  ASSERT_TRUE(sim.Handle("set turn=1").ok);
  Press({layout::HandPlace(0).dx, 20}, true);
  Press({-600, -100}, false);
  EXPECT_EQ(Last(), "drop 0 outside");
  Press({-520, -150}, true);
  Press(layout::kDropTargetEnds, false);
  EXPECT_EQ(Last(), "drop - empty");
  EXPECT_EQ(sim.GetScene().hand.substr(0, 2), "33");
}

TEST_F(StaticTableTest, ButtonsThePanelAndTheCrossPointAnswerClicks) {
  Show("buttons=49,56 cross=U gameover=1 win=1 tokens=5");
  Click({layout::kButton49.dx + 11, layout::kButton49.dy + 5});
  EXPECT_EQ(Last(), "button 49");
  EXPECT_EQ(sim.GetScene().buttons, std::set<int>{56});
  Click(layout::kShowCrossButton);
  EXPECT_EQ(Last(), "cross shown");
  EXPECT_EQ(sim.GetScene().cross, 'D');
  Click(layout::kContinueButton);
  EXPECT_EQ(Last(), "button 51");
  EXPECT_FALSE(sim.GetScene().gameOver);
  const size_t lines = sim.Handle("log").lines.size();
  Click(layout::kContinueButton);
  EXPECT_EQ(sim.Handle("log").lines.size(), lines + 1) << "only the click itself once the panel is closed";
}

}  // namespace
}  // namespace gamesim
