#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"
#include "tests/support/ScreenBuilder.h"

namespace {

class PlaySimulation : public EngineFixture {};

struct PlayCase {
  const char* name;
  ScreenString state;  // the tile to play is in slot 2
  int target;
  const char* expected;  // nullptr: no play
};

ScreenString Board(const char* tile, const char* ends, const char* counted) {
  return ScreenBuilder().Hand({"..", tile}).Ends(ends, counted);
}
ScreenString Lone(const char* tile, int pos, const char* side) {
  return ScreenBuilder().Hand({"..", tile}).At(pos, side);
}

TEST_F(PlaySimulation, ApplyPlayGivesTheEndsAfterThePlay) {
  const PlayCase cases[] = {
      {"spinner on the left opens both arms", Board("34", "d.2.", "Y.Y."), 44, "4323YWYW"},
      {"either half may fit", Board("43", "d.2.", "Y.Y."), 44, "4323YWYW"},
      {"tile that does not fit", Board("34", "d.2.", "Y.Y."), 46, nullptr},
      {"a double never opens the arms", Board("22", "d.2.", "Y.Y."), 46, "d.c.YWYW"},
      {"spinner on the right", Board("42", "3.e.", "YWYW"), 46, "3424YWYW"},
      {"both long ends doubles: the left is the spinner", Board("21", "c.c.", "Y.Y."), 44,
       "12c2YWYW"},
      {"... and the right is not", Board("21", "c.c.", "Y.Y."), 46, "c.1.YWYW"},
      {"an arm already open: no spinner", Board("34", "d5c.", "Y.Y."), 44, "45c.YWYW"},
      {"the end played on counts", Board("34", "3.6.", "W.Y."), 44, "4.6.YWYW"},
      {"target equal to the slot plays on the left", Board("34", "3.6.", "Y.Y."), 2, "4.6.YWYW"},
      {"an empty end takes no tile", Board("34", "3.6.", "Y.Y."), 45, nullptr},
      {"nor a tile with a half read as dot", Board("3.", "3.6.", "Y.Y."), 45, nullptr},
      {"an empty hand place plays nowhere", Board("..", "3.6.", "Y.Y."), 44, nullptr},
      {"no end at 43", Board("34", "3.6.", "Y.Y."), 43, nullptr},
      {"no end at 48", Board("34", "3.6.", "Y.Y."), 48, nullptr},
      {"lead of a double", Board("55", "....", "...."), 2, "f.f.YWYW"},
      {"lead of a single, any end target", Board("64", "....", "...."), 47, "6.4.YWYW"},
      {"lead to 38", Board("64", "....", "...."), 38, "6.4.YWYW"},
      {"lead: no end at 43", Board("64", "....", "...."), 43, nullptr},
      {"lone tile stands as its first pip's double", Lone("50", 38, "50"), 38, "0.f.Y.Y."},
      {"... either half", Lone("05", 38, "50"), 40, "0.f.Y.Y."},
      {"... on the right long end", Lone("05", 38, "50"), 46, "f.0.Y.Y."},
      {"lone 6-4 takes a six", Lone("63", 38, "64"), 38, "3.g.Y.Y."},
      {"lone 6-4 takes no four", Lone("43", 38, "64"), 38, nullptr},
      {"lone tile at 40", Lone("43", 40, "41"), 40, "3.e.Y.Y."},
      {"no arms on a lone tile", Lone("43", 40, "41"), 45, nullptr},
      {"only 39 filled: nothing to play on", Lone("55", 39, "5"), 38, nullptr},
      {"only 41 filled, half read as dot", Lone("3.", 41, "3"), 44, nullptr},
  };
  for (const PlayCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<EndsString> played = Engine::ApplyPlay(c.state, c.target, 2);
    if (c.expected == nullptr) {
      EXPECT_FALSE(played.has_value()) << *played;
    } else {
      ASSERT_TRUE(played.has_value());
      EXPECT_EQ(*played, c.expected);
    }
  }
}

}  // namespace
