// The simulated game played through its input: clicks that choose an end,
// drags that play tiles, the opponent's timed moves, hands and games to
// their end, the buttons and dialogs, and the log of all of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "tests/portable/gamesim/FakeSimWindow.h"
#include "tests/portable/gamesim/ScenePlays.h"
#include "tools/gamesim/DialogArt.h"
#include "tools/gamesim/Layout.h"
#include "tools/gamesim/SceneRenderer.h"
#include "tools/gamesim/SimController.h"

namespace gamesim {
namespace {

// Plays the player's side through the pointer, as the program would: a
// click on the target's point, then a drag from the tile's place to the drop
// target.
class Driver {
 public:
  explicit Driver(const std::string& settings) {
    EXPECT_TRUE(sim.Handle("game new " + settings, now).ok) << settings;
  }

  void Press(int button, layout::Offset at, bool down) {
    sim.Pointer(down, button, false, {anchor.x + at.dx, anchor.y + at.dy}, now);
  }
  void Click(layout::Offset at, int button = 0) {
    Press(button, at, true);
    now += 10;
    Press(button, at, false);
  }
  void Drag(layout::Offset from, layout::Offset to, int button = 0) {
    Press(button, from, true);
    now += 300;
    Press(button, to, false);
  }
  // Lets the game's clock run.
  void Wait(std::uint32_t ms) {
    for (std::uint32_t t = 0; t < ms; t += 20) sim.Tick(now += 20);
  }

  const Scene& scene() const { return sim.GetScene(); }
  std::map<std::string, std::string> Figures() {
    std::map<std::string, std::string> figures;
    for (const std::string& line : sim.Handle("game", now).lines) {
      const size_t space = line.find(' ');
      figures[line.substr(0, space)] = line.substr(space + 1);
    }
    return figures;
  }
  std::vector<std::string> Log() { return sim.Handle("log", now).lines; }
  bool Logged(const std::string& text) {
    const auto log = Log();
    return std::any_of(log.begin(), log.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
  }

  std::pair<int, int> LegalPlay() const { return gamesim_test::FirstLegalPlay(scene()); }

  // The point the program drags a hand slot's tile from.
  static layout::Offset SlotPoint(int slot) {
    const layout::Offset c = layout::HandPlace(slot / 2);
    return {c.dx, c.dy - 1};
  }

  void Play(std::pair<int, int> play) {
    const auto [target, slot] = play;
    if (target >= 44) Click(layout::kEndPoints[target - 44]);
    if (target == 38) Click(layout::kLonePoint38);
    if (target == 40) Click(layout::kLonePoint40);
    Drag(SlotPoint(slot), target == 47 ? layout::kDropTargetBottom : layout::kDropTargetEnds);
  }

  // Plays until the current game is over; false if it never ends.
  bool PlayGame() {
    for (int step = 0; step < 2000; ++step) {
      const std::string phase = Figures()["phase"];
      if (phase == "gameover") return true;
      if (phase == "handover") {
        Click({layout::kButton49.dx + 5, layout::kButton49.dy + 5});
      } else if (scene().turn) {
        const auto play = LegalPlay();
        EXPECT_GE(play.second, 0) << "the game makes a player who cannot play draw or pass";
        if (play.second < 0) return false;
        Play(play);
      }
      Wait(40);
    }
    return false;
  }

  FakeWindow window;
  Point anchor{700, 500};
  std::uint32_t now = 1000;
  SimController sim{window, anchor, 100};
};

TEST(SimGameTest, WholeGamesArePlayedThroughTheirInput) {
  Driver d("seed=7 opponent=greedy delay=100 again=500 target=150");
  ASSERT_TRUE(d.PlayGame());
  auto f = d.Figures();
  EXPECT_EQ(f["games"], "1");
  EXPECT_EQ(f["rejected"], "0");
  EXPECT_GT(std::stoi(f["plays"]), 5);
  EXPECT_GE(std::stoi(f["hands"]), 2);
  const bool won = f["lastgame"].rfind("you", 0) == 0;
  EXPECT_EQ(d.scene().gameOver, true);
  EXPECT_EQ(d.scene().win, won);
  EXPECT_EQ(d.scene().tokens > 0, won) << "tokens for a won game only";
  EXPECT_TRUE(d.Logged("opponent "));
  EXPECT_TRUE(d.Logged("button 49"));

  // "Play Again?" comes after its delay; its button starts the next game.
  EXPECT_FALSE(d.scene().dialogs.count(Dialog::PlayAgain));
  d.Wait(520);
  ASSERT_TRUE(d.scene().dialogs.count(Dialog::PlayAgain));
  d.sim.DialogClick(Dialog::PlayAgain, {131, 58}, d.now);
  EXPECT_FALSE(d.scene().dialogs.count(Dialog::PlayAgain));
  EXPECT_TRUE(d.Logged("dialog playagain yes"));
  EXPECT_EQ(d.Figures()["phase"], "playing");
  EXPECT_FALSE(d.scene().gameOver);
  ASSERT_TRUE(d.PlayGame());
  EXPECT_EQ(d.Figures()["games"], "2");
}

TEST(SimGameTest, EveryMatchPlayerCanBeTheOpponent) {
  for (const char* opponent : {"random", "engine"}) {
    Driver d(std::string("seed=8 delay=0 target=60 opponent=") + opponent);
    ASSERT_TRUE(d.PlayGame()) << opponent;
    EXPECT_EQ(d.Figures()["rejected"], "0") << opponent;
  }
}

TEST(SimGameTest, TokensOfOneTwoAndThreeDigitsAreWon) {
  Driver d("seed=3 opponent=random delay=0 again=0 target=60");
  std::set<size_t> digits;
  for (int game = 0; game < 24 && digits.size() < 3; ++game) {
    ASSERT_TRUE(d.PlayGame());
    if (d.scene().win) digits.insert(std::to_string(d.scene().tokens).size());
    d.Wait(40);
    d.sim.DialogClick(Dialog::PlayAgain, {131, 58}, d.now);
  }
  EXPECT_EQ(digits, (std::set<size_t>{1, 2, 3}));
}

TEST(SimGameTest, IllegalDropsAreRejectedAndTheTileStays) {
  Driver d("seed=11 first=0 delay=50");
  ASSERT_TRUE(d.scene().turn) << "the player leads the first hand";
  const std::string hand = d.scene().hand;
  d.Drag(Driver::SlotPoint(0), {-600, -100});  // released outside the play zone
  EXPECT_TRUE(d.Logged("drop 0 outside"));
  d.Drag({-520, -150}, layout::kDropTargetEnds);  // not from a tile
  EXPECT_TRUE(d.Logged("drop - empty"));
  EXPECT_EQ(d.scene().hand, hand);

  d.Play({-1, 0});  // the lead
  EXPECT_TRUE(d.Logged("play 0 lead accepted " + hand.substr(0, 2)));
  EXPECT_FALSE(d.scene().turn);
  const std::string after = d.scene().hand;
  d.Drag(Driver::SlotPoint(2), layout::kDropTargetEnds);
  EXPECT_TRUE(d.Logged("play 2 - rejected turn"));
  d.Wait(100);
  ASSERT_TRUE(d.scene().turn) << "the opponent has moved";

  // A tile that fits no selected end, and a drop with no end selected.
  const std::string& ends = d.scene().ends;
  int misfit = -1, end = -1;
  for (int slot = 0; slot < 36 && misfit < 0; slot += 2) {
    for (int k = 0; k < 4; ++k) {
      const char e = ends[static_cast<size_t>(k)], a = d.scene().hand[static_cast<size_t>(slot)];
      const int pip = e >= 'a' ? e - 'a' : e - '0';
      if (e != '.' && a != '.' && a - '0' != pip && d.scene().hand[static_cast<size_t>(slot) + 1] - '0' != pip)
        misfit = slot, end = k;
    }
  }
  ASSERT_GE(misfit, 0);
  const int rejectedBefore = std::stoi(d.Figures()["rejected"]);
  const std::string handBefore = d.scene().hand;
  d.Drag(Driver::SlotPoint(misfit), layout::kDropTargetEnds);
  EXPECT_TRUE(d.Logged("play " + std::to_string(misfit) + " - rejected unselected"));
  d.Play({44 + end, misfit});
  EXPECT_TRUE(d.Logged("select " + std::to_string(44 + end)));
  EXPECT_TRUE(d.Logged("play " + std::to_string(misfit) + " " + std::to_string(44 + end) + " rejected misfit"));
  EXPECT_EQ(std::stoi(d.Figures()["rejected"]), rejectedBefore + 2);
  EXPECT_EQ(d.scene().hand, handBefore);
  EXPECT_TRUE(d.scene().turn);
}

TEST(SimGameTest, TheOtherButtonsClicksDuringADragAreIgnored) {
  Driver d("seed=11 first=0");
  const layout::Offset from = Driver::SlotPoint(0);
  d.Press(0, from, true);
  for (int i = 0; i < 6; ++i) {
    d.Press(1, layout::kDropTargetEnds, true);
    d.Press(1, layout::kDropTargetEnds, false);
  }
  d.Press(0, layout::kDropTargetEnds, false);
  const auto log = d.Log();
  EXPECT_EQ(std::count_if(log.begin(), log.end(),
                          [](const std::string& l) { return l.rfind("ignored ", 0) == 0 && l.find(" right ") != std::string::npos; }),
            6);
  EXPECT_TRUE(d.Logged("accepted")) << "the drag itself still plays";

  // A drag of the other button plays nothing.
  Driver e("seed=11 first=0");
  e.Drag(from, layout::kDropTargetEnds, 1);
  EXPECT_TRUE(e.Logged(" right ")) << "the drag is logged";
  EXPECT_EQ(e.Figures()["plays"], "0");
}

TEST(SimGameTest, MarksShowWhileATileIsHeldAndDropsOnThemAreCounted) {
  const layout::Box& check = layout::kCheckRect;
  // Where move playing drops on each: the found centre of the small mark at
  // markat 42,102, and of the large outline's second picture.
  const layout::Offset small{check.left + 43, check.top + 104};
  const layout::Offset large{layout::kMarkArea.left + 70, layout::kMarkArea.top + 115};
  const layout::Offset beside{check.left + 150, check.top + 100};
  const struct {
    const char* marks;
    layout::Offset to;
    const char* onMark;
  } rows[] = {
      {"small", small, "1"},   {"small", layout::kDropTargetEnds, "0"}, {"large", large, "1"},
      {"large", small, "0"},   {"none", small, "0"},                    {"warning", small, "0"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << row.marks << " to " << row.to.dx << "," << row.to.dy);
    Driver d(std::string("seed=11 first=0 marks=") + row.marks);
    ASSERT_TRUE(d.scene().turn);
    EXPECT_FALSE(MarksShown(d.scene())) << "nothing held";
    d.Press(0, beside, true);
    EXPECT_FALSE(d.scene().tileHeld) << "no tile under the press";
    d.Press(0, beside, false);
    d.Press(0, Driver::SlotPoint(0), true);
    EXPECT_TRUE(d.scene().tileHeld);
    EXPECT_EQ(MarksShown(d.scene()), std::string(row.marks) != "none");
    d.now += 300;
    d.Press(0, row.to, false);
    EXPECT_FALSE(d.scene().tileHeld);
    EXPECT_FALSE(MarksShown(d.scene()));
    EXPECT_TRUE(d.Logged("accepted")) << "a lead anywhere in the play zone";
    EXPECT_EQ(d.Figures()["drops"], "1");
    EXPECT_EQ(d.Figures()["onmark"], row.onMark);
  }
}

TEST(SimGameTest, ALeadBesideTheBoardIsPlayedOnThroughItsPoint) {
  for (int lone : {38, 40}) {
    Driver d("seed=5 first=1 delay=0 lone=" + std::to_string(lone));
    d.Wait(40);  // the opponent leads
    ASSERT_TRUE(d.scene().turn);
    EXPECT_EQ(d.scene().ends, "....") << "the board stays empty";
    EXPECT_EQ(d.scene().centre, 210);
    EXPECT_NE(d.scene().side.substr(lone == 38 ? 2 : 4, 2), "..");
    const auto play = d.LegalPlay();
    ASSERT_EQ(play.first, lone);
    d.Play(play);
    EXPECT_TRUE(d.Logged("select " + std::to_string(lone)));
    EXPECT_TRUE(d.Logged(" " + std::to_string(lone) + " accepted"));
    EXPECT_EQ(d.scene().side, "......");
    EXPECT_NE(d.scene().ends, "....") << "two tiles now lie in the cross";
  }
}

TEST(SimGameTest, ButtonsThePointOf43AndRandomDialogsDoWhatTheyStandFor) {
  Driver d("seed=2 first=1 delay=0 dialogs=100");
  ASSERT_TRUE(d.sim.Handle("set cross=U", d.now).ok);
  d.Click(layout::kShowCrossButton);
  EXPECT_EQ(d.scene().cross, 'D');
  EXPECT_TRUE(d.Logged("cross shown"));

  for (int button : {50, 56, 61}) ASSERT_TRUE(d.sim.Handle("game button " + std::to_string(button) + " on", d.now).ok);
  EXPECT_EQ(d.scene().buttons, (std::set<int>{50, 56, 61}));
  d.Click({layout::kButton61.dx + 8, layout::kButton61.dy + 5});
  d.Click({layout::kButton56.dx + 11, layout::kButton56.dy + 7});
  EXPECT_EQ(d.scene().buttons, (std::set<int>{50}));
  EXPECT_TRUE(d.Logged("button 61"));
  EXPECT_TRUE(d.Logged("button 56"));

  d.Wait(40);  // the opponent leads, and a dialog opens
  ASSERT_EQ(d.scene().dialogs.size(), 1u);
  const Dialog dialog = *d.scene().dialogs.begin();
  EXPECT_NE(dialog, Dialog::PlayAgain);
  EXPECT_TRUE(d.Logged(std::string("opened ") + Dialogs()[static_cast<size_t>(dialog)].name));
  const DialogButton last = DialogButtons(dialog).back();
  d.sim.DialogClick(dialog, {last.x + 2, last.y + 2}, d.now);
  EXPECT_TRUE(d.scene().dialogs.empty());
  EXPECT_TRUE(d.Logged(std::string("dialog ") + Dialogs()[static_cast<size_t>(dialog)].name + " " + last.choice));
}

TEST(SimGameTest, GameKeysAndCommandsAreChecked) {
  FakeWindow window;
  SimController sim(window, {700, 500}, 100);
  EXPECT_EQ(sim.Handle("game").lines, std::vector<std::string>{"phase stopped"});
  EXPECT_EQ(sim.Handle("game new opponent=human").error, "bad value in 'opponent=human'");
  EXPECT_EQ(sim.Handle("game new speed=3").error, "unknown game key 'speed'");
  EXPECT_EQ(sim.Handle("game new lone=39").error, "bad value in 'lone=39'");
  EXPECT_EQ(sim.Handle("game button 50 on").error, "no game");
  ASSERT_TRUE(sim.Handle("game new 4 opponent=engine marks=large").ok);
  EXPECT_EQ(sim.Handle("game button 51 on").error, "usage: game button 49|50|56|61 on|off");
  EXPECT_EQ(sim.Handle("game").lines.front(), "phase playing");
  ASSERT_TRUE(sim.Handle("position text").ok);
  EXPECT_EQ(sim.Handle("game").lines, std::vector<std::string>{"phase stopped"}) << "a position ends the game";
}

}  // namespace
}  // namespace gamesim
