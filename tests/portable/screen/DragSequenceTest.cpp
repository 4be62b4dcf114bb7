#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "screen/DragSequence.h"
#include "screen/InputMath.h"
#include "tests/support/MoveRecorders.h"

namespace {

Events Prefix() {
  return {"move 100,600", "left down",    "move 300,400", "sleep 50",
          "move 300,401", "sleep 50",     "move 500,200", "sleep 100"};
}

void Append(Events& to, const Events& more) { to.insert(to.end(), more.begin(), more.end()); }

Events OtherClick(unsigned after, const char* look) {
  return {"sleep 50", "right down", "sleep 50", "right up", "sleep " + std::to_string(after), look};
}

TEST(DragTileSteps, NothingFoundLooksInBothPhasesWithSixClicksAndDropsAtTheTarget) {
  DragRecorder r;
  PerformDrag(r, HandToTargetPlan());
  Events expected = Prefix();
  Append(expected, {"wait 200", "small"});
  Append(expected, OtherClick(100, "small"));
  for (int pass = 0; pass < 2; ++pass) {
    Append(expected, {"wait 200"});
    Append(expected, OtherClick(100, "small"));
  }
  Append(expected, {"wait 300", "large"});
  Append(expected, OtherClick(150, "large"));
  for (int pass = 0; pass < 2; ++pass) {
    Append(expected, {"wait 300"});
    Append(expected, OtherClick(150, "large"));
  }
  Append(expected, {"left up", "sleep 20", "move 900,700"});
  EXPECT_EQ(r.events, expected);
}

TEST(DragTileSteps, SmallMarkAtTheFirstLookDropsOnTheMark) {
  DragRecorder r;
  r.small = {{30, 40}};
  PerformDrag(r, HandToTargetPlan());
  Events expected = Prefix();
  Append(expected, {"wait 200", "small", "move 630,140", "sleep 50", "left up", "sleep 20",
                    "move 900,700"});
  EXPECT_EQ(r.events, expected);
}

TEST(DragTileSteps, WhatEachLookGivesDecidesWhereTheTileGoes) {
  const struct {
    const char* name;
    std::vector<DropCheck> small, large;
    long otherClicks;
    bool lookedLarge;
    const char* releasedAt;
  } rows[] = {
      {"warning colours", {{1, 1}}, {{0, 0}}, 0, false, "500,200"},
      {"mark at the left edge", {{1, 9}}, {{0, 0}}, 0, false, "500,200"},
      {"mark at the top edge", {{9, 1}}, {{0, 0}}, 0, false, "500,200"},
      {"small mark after one click", {{0, 0}, {12, 7}}, {{0, 0}}, 1, false, "612,107"},
      {"small mark after three clicks", {{0, 0}, {0, 0}, {0, 0}, {4, 5}}, {{0, 0}}, 3,
       false, "604,105"},
      {"outline at the first large look", {{0, 0}}, {{150, 60}}, 3, true, "750,160"},
      {"outline after one more click", {{0, 0}}, {{0, 0}, {150, 60}}, 4, true, "750,160"},
      {"only one coordinate", {{5, 0}}, {{0, 7}}, 6, true, "500,200"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    DragRecorder r;
    r.small = row.small;
    r.large = row.large;
    PerformDrag(r, HandToTargetPlan());
    EXPECT_EQ(r.Count("right down"), row.otherClicks);
    EXPECT_EQ(r.Count("right up"), row.otherClicks);
    EXPECT_EQ(r.Count("large") > 0, row.lookedLarge);
    EXPECT_EQ(r.ReleasedAt(), row.releasedAt);
    EXPECT_EQ(r.Count("left up"), 1);
  }
}

TEST(DragTileSteps, PointerTakenByTheUserEndsTheLooksAndDropsWhereItIs) {
  const struct {
    const char* name;
    int atWait;
    DragPoint move;
    long looks, otherClicks;
  } rows[] = {
      {"11 left in the first wait", 1, {-11, 0}, 0, 0},
      {"11 up in the first wait", 1, {0, -11}, 0, 0},
      {"11 right in the second wait", 2, {11, 0}, 2, 1},
      {"10 left stays the drag's", 1, {-10, 0}, 8, 6},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    DragRecorder r;
    r.onWait = [&](int wait) {
      if (wait == row.atWait) r.cursor = {r.cursor.x + row.move.x, r.cursor.y + row.move.y};
    };
    PerformDrag(r, HandToTargetPlan());
    EXPECT_EQ(r.Count("small") + r.Count("large"), row.looks);
    EXPECT_EQ(r.Count("right down"), row.otherClicks);
    // The drag moves the pointer no more before the release.
    EXPECT_EQ(r.ReleasedAt(), "500,200");
  }
}

// Another window over a point of the drag: nothing is pressed there, a tile
// is never dropped on it, and the drag says why, as the guard found it.
TEST(DragTileSteps, CoveredPointsGetNoPressAndNoDropAndSayWhy) {
  const struct {
    const char* name;
    std::vector<DragPoint> covered;
    InputRefusal coveredAs;
    std::vector<DropCheck> small;
    InputRefusal refused;
    long otherClicks, refusedPresses;
    const char* releasedAt;  // "never": no press, no release
  } rows[] = {
      {"nothing covered", {}, InputRefusal::Covered, {{30, 40}}, InputRefusal::None, 0, 0, "630,140"},
      {"the hand place", {{100, 600}}, InputRefusal::OtherWindow, {{30, 40}}, InputRefusal::OtherWindow, 0,
       1, "never"},
      {"the mark", {{630, 140}}, InputRefusal::Covered, {{30, 40}}, InputRefusal::Covered, 0, 0, "100,600"},
      {"the drop target, where the other button clicks", {{500, 200}}, InputRefusal::MouseCaptured,
       {{0, 0}}, InputRefusal::MouseCaptured, 0, 6, "100,600"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    DragRecorder r;
    r.covered = row.covered;
    r.coveredAs = row.coveredAs;
    r.small = row.small;
    EXPECT_EQ(PerformDrag(r, HandToTargetPlan()), row.refused);
    EXPECT_EQ(r.Count("right down"), row.otherClicks);
    EXPECT_EQ(r.Count("refused left down") + r.Count("refused right down"), row.refusedPresses);
    EXPECT_EQ(r.ReleasedAt(), row.releasedAt);
    EXPECT_EQ(r.Count("left up"), std::string(row.releasedAt) == "never" ? 0 : 1);
    EXPECT_EQ(r.cursor, (DragPoint{900, 700})) << "the pointer put back";
  }
}

// Like a click's, the drag's press is made only with the pointer on the hand
// place itself: anywhere else it would take whatever lies there. A pointer
// kept elsewhere says so, as a click's does.
TEST(DragTileSteps, NoPressUnlessThePointerIsOnTheHandPlace) {
  const struct {
    const char* name;
    DragPoint landed;
    std::optional<PointerClip> clip;
    InputRefusal refused;
  } rows[] = {
      {"on the hand place", {100, 600}, std::nullopt, InputRefusal::None},
      {"one pixel left of it", {99, 600}, std::nullopt, InputRefusal::PointerAway},
      {"one pixel above it", {100, 599}, std::nullopt, InputRefusal::PointerAway},
      {"stopped at a monitor's edge far from it", {100, 1079}, std::nullopt, InputRefusal::PointerAway},
      {"confined above it by another program", {100, 600}, PointerClip{0, 0, 1920, 600},
       InputRefusal::PointerAway},
      {"confined left of it by another program", {100, 600}, PointerClip{0, 0, 100, 1080},
       InputRefusal::PointerAway},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    DragRecorder r;
    r.landsElsewhere = {{{100, 600}, row.landed}};
    r.clip = row.clip;
    r.small = {{30, 40}};
    const bool pressed = row.refused == InputRefusal::None;
    EXPECT_EQ(PerformDrag(r, HandToTargetPlan()), row.refused);
    EXPECT_EQ(r.Count("left down"), pressed ? 1 : 0);
    EXPECT_EQ(r.Count("left up"), pressed ? 1 : 0);
    if (!pressed) {
      EXPECT_EQ(r.events, (Events{"move 100,600", "move 900,700"})) << "nothing but the pointer put back";
    }
    if (!row.clip) {
      EXPECT_EQ(r.cursor, (DragPoint{900, 700})) << "the pointer put back";
    }
  }
}

TEST(DragTileSteps, RightButtonDragClicksTheLeftBetweenLooksAndStaysWithoutRestore) {
  DragRecorder r;
  DragPlan plan = HandToTargetPlan();
  plan.rightButton = true;
  plan.restoreCursor = false;
  r.small = {{0, 0}, {8, 9}};
  PerformDrag(r, plan);
  Events expected = {"move 100,600", "right down", "move 300,400", "sleep 50",
                     "move 300,401", "sleep 50",   "move 500,200", "sleep 100",
                     "wait 200",     "small",      "sleep 50",     "left down",
                     "sleep 50",     "left up",    "sleep 100",    "small",
                     "move 608,109", "sleep 50",   "right up"};
  EXPECT_EQ(r.events, expected);
}

TEST(DragTileSteps, MidpointTakesHalfTheDistanceRoundedDownFromTheStart) {
  const struct {
    DragPoint from, to, mid;
  } rows[] = {
      {{10, 10}, {15, 10}, {12, 10}}, {{15, 10}, {10, 10}, {13, 10}},
      {{0, 0}, {-7, 9}, {-3, 4}},     {{4, 4}, {4, 4}, {4, 4}},
  };
  for (const auto& r : rows) EXPECT_EQ(DragMidpoint(r.from, r.to), r.mid) << At(r.from) << " to " << At(r.to);
}

TEST(DragTileSteps, DecisionOfAResult) {
  EXPECT_EQ(DecideDrop({2, 2}), DropDecision::OnMark);
  EXPECT_EQ(DecideDrop({1, 1}), DropDecision::AtTarget);
  EXPECT_EQ(DecideDrop({1, 30}), DropDecision::AtTarget);
  EXPECT_EQ(DecideDrop({30, 1}), DropDecision::AtTarget);
  EXPECT_EQ(DecideDrop({0, 0}), DropDecision::LookFurther);
  EXPECT_EQ(DecideDrop({5, 0}), DropDecision::LookFurther);
}

}  // namespace
