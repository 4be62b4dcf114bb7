// The scene as KEY=VALUE words: what is written reads back the same, and a
// bad word changes nothing and says what is wrong.
#include <gtest/gtest.h>

#include "tools/gamesim/PositionGenerator.h"
#include "tools/gamesim/Scene.h"

namespace gamesim {
namespace {

TEST(SceneTextTest, WrittenScenesReadBackTheSame) {
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    const Scene scene = GeneratePosition(seed, {0, 0, 1024, 768}).scene;
    Scene read;
    ASSERT_EQ(ApplyKeys(read, FormatScene(scene)), "") << FormatScene(scene);
    EXPECT_EQ(read, scene) << FormatScene(scene);
  }
}

TEST(SceneTextTest, DefaultsAndAFewKeys) {
  Scene scene;
  EXPECT_EQ(FormatScene(scene),
            "hand=.................................... side=...... row=D cross=D ends=.... colors=.... turn=0 "
            "buttons=- gameover=0 tokens=0 win=0 banner=0 decoy=none centre=0 lead=0 counts=0,0 dialogs=- "
            "marks=none markat=42,102 markshow=held held=0");
  ASSERT_EQ(ApplyKeys(scene, "ends=5.c. buttons=61,49 dialogs=warning,joining counts=7,199 lead=38"), "");
  EXPECT_EQ(scene.ends, "5.c.");
  EXPECT_EQ(scene.buttons, (std::set<int>{49, 61}));
  EXPECT_EQ(scene.dialogs, (std::set<Dialog>{Dialog::Joining, Dialog::Warning}));
  EXPECT_EQ(scene.opponentCount, 7);
  EXPECT_EQ(scene.boardCount, 199);
  EXPECT_EQ(scene.lead, 38);
  EXPECT_NE(FormatScene(scene).find("buttons=49,61 "), std::string::npos);
}

TEST(SceneTextTest, ABadWordChangesNothing) {
  const std::string badWords[] = {
      "turn",
      "hand=64",
      "hand=7" + std::string(35, '.'),
      "hand=6" + std::string(35, '.') + " ",  // one half of a place blank
      "side=64..5",
      "row=X",
      "ends=h...",
      "colors=YY",
      "turn=2",
      "buttons=48",
      "buttons=49,49",
      "buttons=49,",
      "buttons=",
      "tokens=1000",
      "tokens=-1",
      "tokens=12x",
      "decoy=dark",
      "centre=211",
      "lead=39",
      "counts=200,5",
      "counts=5",
      "counts=5,1000",
      "dialogs=joining,nobody",
      "marks=big",
      "markat=298,5",
      "markat=5",
  };
  for (const std::string& word : badWords) {
    Scene scene;
    ASSERT_EQ(ApplyKeys(scene, "ends=12.. turn=1"), "");
    const Scene before = scene;
    const std::string trimmed = word.substr(0, word.find(' '));
    EXPECT_EQ(ApplyKeys(scene, "tokens=5 " + word), "bad value in '" + trimmed + "'");
    EXPECT_EQ(scene, before) << word << ": the good word before the bad one is not applied either";
  }
  Scene scene;
  EXPECT_EQ(ApplyKeys(scene, "colour=YYYY"), "unknown key 'colour'");
  EXPECT_EQ(scene, Scene{});
}

}  // namespace
}  // namespace gamesim
