#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/PlayFlags.h"
#include "framework/Settings.h"
#include "screen/MoveSequence.h"
#include "tests/support/MoveRecorders.h"

namespace {

class MovePlaying : public testing::Test {
 protected:
  void SetUp() override {
    ResetSettings();
    ResetPlayFlags();
    g_PlayFlags.AutoPlay = true;
    Settings.PlaySpeed = 5;  // 1500 ms between codes
  }
  void TearDown() override {
    ResetSettings();
    ResetPlayFlags();
  }
  // The input and the waits, without the look at the places before them.
  Events Play(const MoveList& moves) {
    MoveRecorder r;
    PlayMoveList(moves, r);
    Events played;
    for (const std::string& e : r.events)
      if (e.rfind("on game?", 0) != 0) played.push_back(e);
    return played;
  }
};

TEST_F(MovePlaying, EachKindOfListClicksDragsAndWaitsAsTheGameNeeds) {
  const struct {
    MoveList moves;
    Events events;
  } rows[] = {
      {{8}, {"wait 500", "drag 8 to 4", "wait 500"}},
      {{44, 6}, {"click 44", "wait 1500", "wait 500", "drag 6 to 0", "wait 500"}},
      {{45, 0}, {"click 45", "wait 1500", "wait 500", "drag 0 to 1", "wait 500"}},
      {{46, 34}, {"click 46", "wait 1500", "wait 500", "drag 34 to 2", "wait 500"}},
      {{47, 16}, {"click 47", "wait 1500", "wait 500", "drag 16 to 3", "wait 500"}},
      {{38, 2}, {"click 38", "wait 1500", "wait 500", "drag 2 to 4", "wait 500"}},
      {{40, 18}, {"click 40", "wait 1500", "wait 500", "drag 18 to 4", "wait 500"}},
      {{43}, {"click 43", "wait 500"}},
      {{49}, {"click 49", "wait 1000", "wait 500"}},
      {{50}, {"click 50", "wait 500"}},
      {{51}, {"click 51", "wait 500"}},
      {{56}, {"click 56", "wait 500"}},
      {{61}, {"click 61", "wait 500"}},
      {{52}, {"answer 52", "wait 500"}},
      {{53}, {"answer 53", "wait 500"}},
      {{54}, {"answer 54", "wait 500"}},
      {{55}, {"answer 55", "wait 500"}},
      {{62}, {"answer 62", "wait 500"}},
      {{64}, {"answer 64", "wait 500"}},
      // Only a click that comes first names the drop target.
      {{8, 44, 6}, {"wait 500", "drag 8 to 4", "wait 1500", "click 44", "wait 1500", "wait 500",
                    "drag 6 to 4", "wait 500"}},
      // Codes outside the position space are not played.
      {{-1, 250}, {"wait 1500", "wait 500"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::PrintToString(row.moves));
    EXPECT_EQ(Play(row.moves), row.events);
  }
}

// Every place is looked at before the first input; a covered place keeps
// the whole list back, and one covered under way ends it: not played.
TEST_F(MovePlaying, AListIsPlayedOnlyWhileEveryPlaceItNeedsIsOnTheGame) {
  const struct {
    const char* name;
    MoveList moves;
    bool coveredAtStart;
    int coveredPoint;
    bool played;
    Events events;
  } rows[] = {
      {"all on the game", {44, 6}, false, -1, true,
       {"on game? 44 6 target 0", "click 44", "wait 1500", "wait 500", "drag 6 to 0", "wait 500"}},
      {"covered before the start", {44, 6}, true, -1, false, {"on game? 44 6 target 0"}},
      {"the end covered under way", {44, 6}, false, 44, false, {"on game? 44 6 target 0", "click 44"}},
      {"the tile covered under way", {44, 6}, false, 6, false,
       {"on game? 44 6 target 0", "click 44", "wait 1500", "wait 500", "drag 6 to 0"}},
      {"a lead, then a play on an end", {8, 44, 6}, false, -1, true,
       {"on game? 8 target 4 44 6 target 4", "wait 500", "drag 8 to 4", "wait 1500", "click 44",
        "wait 1500", "wait 500", "drag 6 to 4", "wait 500"}},
      {"a dialog answer aims at no place of the game", {62}, true, -1, true,
       {"answer 62", "wait 500"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    MoveRecorder r;
    if (row.coveredAtStart) r.placesRefusal = InputRefusal::Covered;
    r.refusedPoint = row.coveredPoint;
    EXPECT_EQ(PlayMoveList(row.moves, r).played, row.played);
    EXPECT_EQ(r.events, row.events);
  }
}

// Every way a list can end: played, or not played and why. While auto-play
// stays on, a list that was not played always names a reason, so that the
// play loop can say why nothing happens; auto-play switched off is the
// user's own Stop and names none.
TEST_F(MovePlaying, EveryWayAListEndsUnplayedWhileAutoPlayIsOnNamesItsReason) {
  using R = InputRefusal;
  const PointerClip aboveTheHand{0, 0, 1920, 600};  // the hand place is at y 600
  const struct {
    const char* name;
    MoveList moves;
    std::function<void(MoveRecorder&)> arrange;
    MoveListOutcome outcome;
  } rows[] = {
      {"played whole", {44, 6}, [](MoveRecorder&) {}, {true, R::None}},
      {"ended at play again, as the settings say", {49, 52},
       [](MoveRecorder&) { Settings.AlwaysPlayAgain = false; }, {true, R::None}},
      {"the game no longer found", {44, 6}, [](MoveRecorder& r) { r.gameFound = false; }, {false, R::NoWindow}},
      {"the user holding the button", {44, 6}, [](MoveRecorder& r) { r.buttonHeld = true; },
       {false, R::MouseCaptured}},
      {"a window over the capture or the game", {8}, [](MoveRecorder& r) { r.covered = true; },
       {false, R::Covered}},
      {"another window under a place before the start", {44, 6},
       [](MoveRecorder& r) { r.placesRefusal = R::OtherWindow; }, {false, R::OtherWindow}},
      {"a window holding the mouse before the start", {8},
       [](MoveRecorder& r) { r.placesRefusal = R::MouseCaptured; }, {false, R::MouseCaptured}},
      {"a click whose pointer did not arrive", {44, 6},
       [](MoveRecorder& r) { r.refusedPoint = 44, r.pointRefusal = R::PointerAway; }, {false, R::PointerAway}},
      {"a click onto a window come in the way", {49},
       [](MoveRecorder& r) { r.refusedPoint = 49, r.pointRefusal = R::OtherWindow; }, {false, R::OtherWindow}},
      {"the game's window gone under way", {44, 6},
       [](MoveRecorder& r) { r.refusedPoint = 44, r.pointRefusal = R::NoWindow; }, {false, R::NoWindow}},
      {"a lead whose hand place the pointer cannot reach", {8},
       [&](MoveRecorder& r) { r.hand.clip = aboveTheHand; }, {false, R::PointerAway}},
      {"a play whose drag, after its click, cannot reach the hand place", {44, 6},
       [&](MoveRecorder& r) { r.hand.clip = aboveTheHand; }, {false, R::PointerAway}},
      {"a lead whose pointer the user holds away from the hand place", {8},
       [](MoveRecorder& r) { r.hand.landsElsewhere = {{{100, 600}, {140, 620}}}; }, {false, R::PointerAway}},
      {"a drag's press kept back by a window over the hand place", {8},
       [](MoveRecorder& r) { r.hand.covered = {{100, 600}}, r.hand.coveredAs = R::OtherWindow; },
       {false, R::OtherWindow}},
      {"a drop point covered: the tile put back", {8},
       [](MoveRecorder& r) { r.hand.covered = {{500, 200}}; }, {false, R::Covered}},
      {"auto-play off from the start", {44, 6}, [](MoveRecorder&) { g_PlayFlags.AutoPlay = false; },
       {false, R::None}},
      {"auto-play switched off before the drag", {44, 6},
       [](MoveRecorder& r) { r.onWait = [](int) { g_PlayFlags.AutoPlay = false; }; }, {false, R::None}},
      {"auto-play switched off during a drag whose drop is then kept back", {8},
       [](MoveRecorder& r) {
         r.hand.covered = {{500, 200}};
         r.hand.onWait = [](int) { g_PlayFlags.AutoPlay = false; };
       },
       {false, R::None}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    ResetSettings();
    g_PlayFlags.AutoPlay = true;
    MoveRecorder r;
    row.arrange(r);
    const MoveListOutcome outcome = PlayMoveList(row.moves, r);
    EXPECT_EQ(outcome.played, row.outcome.played);
    EXPECT_EQ(outcome.refused, row.outcome.refused);
    if (g_PlayFlags.AutoPlay && !outcome.played) {
      EXPECT_NE(outcome.refused, R::None) << "kept back without a word";
    }
    if (row.outcome.refused == R::PointerAway) {
      EXPECT_EQ(r.hand.Presses(), 0) << "a press away from its point";
    }
  }
}

TEST_F(MovePlaying, PlayAgainWithoutTheSettingEndsTheList) {
  Settings.AlwaysPlayAgain = false;
  EXPECT_EQ(Play({52}), Events{});
  EXPECT_EQ(Play({49, 52, 49}), (Events{"click 49", "wait 1000", "wait 1500"}));
  MoveRecorder r;
  EXPECT_TRUE(PlayMoveList({49, 52}, r).played) << "the list ended as it should";
}

TEST_F(MovePlaying, NothingIsPlayedWithoutAutoPlayOrForAnEmptyList) {
  MoveRecorder r;
  EXPECT_TRUE(PlayMoveList({}, r).played) << "nothing to do is done";
  g_PlayFlags.AutoPlay = false;
  EXPECT_FALSE(PlayMoveList({44, 6}, r).played) << "the move was not made";
  EXPECT_EQ(r.events, Events{});
}

// Auto-play switched off during one of the waits stops the list before its
// next input: the move counts as made only when no code was left, so that
// the engine does not keep a move whose tile was never dropped.
TEST_F(MovePlaying, AListCutShortByAutoPlayGoingOffIsNotPlayed) {
  const struct {
    const char* name;
    MoveList moves;
    int offAtWait;  // 0: never
    bool played;
    Events events;
  } rows[] = {
      {"between the click and the drag", {44, 6}, 1, false,
       {"on game? 44 6 target 0", "click 44", "wait 1500"}},
      {"after the first of two plays", {8, 44, 6}, 2, false,
       {"on game? 8 target 4 44 6 target 4", "wait 500", "drag 8 to 4", "wait 1500"}},
      {"during the wait before the drag: no tile is dragged", {44, 6}, 2, false,
       {"on game? 44 6 target 0", "click 44", "wait 1500", "wait 500"}},
      {"during the wait before a lead's drag", {8}, 1, false, {"on game? 8 target 4", "wait 500"}},
      {"after the drop", {44, 6}, 3, true,
       {"on game? 44 6 target 0", "click 44", "wait 1500", "wait 500", "drag 6 to 0", "wait 500"}},
      {"between two clicks", {49, 50}, 1, false,
       {"on game? 49 50", "click 49", "wait 1000", "wait 1500"}},
      {"left on", {44, 6}, 0, true,
       {"on game? 44 6 target 0", "click 44", "wait 1500", "wait 500", "drag 6 to 0", "wait 500"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    g_PlayFlags.AutoPlay = true;
    MoveRecorder r;
    r.onWait = [&](int wait) {
      if (wait == row.offAtWait) g_PlayFlags.AutoPlay = false;
    };
    EXPECT_EQ(PlayMoveList(row.moves, r).played, row.played);
    EXPECT_EQ(r.events, row.events);
  }
}

TEST_F(MovePlaying, SettingsAreReadWhenEachCodeIsPlayed) {
  MoveRecorder r;
  r.onWait = [](int wait) {
    if (wait == 1) {
      Settings.PlaySpeed = 1;
      Settings.AlwaysPlayAgain = false;
    }
  };
  PlayMoveList({49, 50, 52, 50}, r);
  EXPECT_EQ(r.events,
            (Events{"on game? 49 50 50", "click 49", "wait 1000", "wait 700", "click 50", "wait 700"}));
}

}  // namespace
