// The truth of a scene: the ScreenString of the branch the turn marker
// chooses and the numbers beside the board, from the scene alone.
#include <gtest/gtest.h>

#include "tests/support/ScreenBuilder.h"
#include "tools/gamesim/Truth.h"

namespace gamesim {
namespace {

Scene Make(const std::string& words) {
  Scene scene;
  EXPECT_EQ(ApplyKeys(scene, words), "") << words;
  return scene;
}

const std::string kHand = "64..55" + std::string(30, '.');

TEST(TruthTest, TheTurnMarkerChoosesWhatIsRead) {
  const std::string flags =
      " side=..3300 row=U ends=5a.3 colors=YW.. buttons=49,50,56,61 gameover=1 tokens=25 centre=210 lead=40 "
      "dialogs=playagain,waiting,joining,missing,warning,extend";
  const struct {
    const char* name;
    std::string words;
    ScreenString expected;
  } cases[] = {
      {"off the turn: buttons, panel and every dialog; no colours, lead mark or exact hand",
       "hand=" + kHand + flags + " turn=0",
       ScreenBuilder().Hand({"64", "..", "55"}).At(36, "..3300UD5a.3").At(49, "XXXXXXXX").At(61, "XXXX")},
      {"on the turn: colours, lead mark and exact hand; no buttons, panel, play again or extend",
       "hand=" + kHand + flags + " turn=1",
       ScreenBuilder()
           .BothHands({"64", "..", "55"})
           .At(36, "..3300UD5a.3X")
           .At(53, "XXX")
           .At(57, "YW.W")
           .At(62, "XX")
           .At(65, "B")},
      {"the cross hidden: no ends and no end colours",
       "hand=" + kHand + " ends=5a.3 colors=YW.. cross=U turn=1",
       ScreenBuilder().BothHands({"64", "..", "55"}).At(42, "DU....X")},
      {"the banner is the play-again offer off the turn only", "banner=1", ScreenBuilder().At(42, "DD").Flag(52)},
      {"the banner on the turn", "banner=1 turn=1", ScreenBuilder().At(42, "DD").MyTurn()},
  };
  for (const auto& c : cases) {
    const Truth t = TruthOf(Make(c.words));
    EXPECT_EQ(t.screen, c.expected) << c.name;
  }
}

TEST(TruthTest, NumbersBesideTheBoard) {
  const Truth over = TruthOf(Make("hand=" + kHand + " counts=12,35 gameover=1 tokens=140 win=1 row=U"));
  EXPECT_EQ(over.firstCount, 12);
  EXPECT_EQ(over.boardCount, 35);
  EXPECT_EQ(over.handTiles, 2);
  EXPECT_EQ(over.scoreNumber, 140);
  EXPECT_TRUE(over.win);
  const Truth playing = TruthOf(Make("tokens=140 win=0"));
  EXPECT_EQ(playing.scoreNumber, 0) << "no tokens are shown without the end-of-game panel";
  EXPECT_FALSE(playing.win);
}

}  // namespace
}  // namespace gamesim
