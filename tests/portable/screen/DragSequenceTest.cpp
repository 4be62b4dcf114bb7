#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "screen/DragSequence.h"
#include "screen/InputMath.h"

namespace {

using Events = std::vector<std::string>;

std::string At(DragPoint p) { return std::to_string(p.x) + "," + std::to_string(p.y); }

std::string ButtonEvent(std::uint32_t flags) {
  switch (flags) {
    case MOUSE_LEFT_DOWN: return "left down";
    case MOUSE_LEFT_UP: return "left up";
    case MOUSE_RIGHT_DOWN: return "right down";
    case MOUSE_RIGHT_UP: return "right up";
    default: return "buttons " + std::to_string(flags);
  }
}

// Records what a drag does. The looks answer from scripts (the last answer
// repeats); the user may move the pointer during one of the pumped waits.
class DragRecorder : public DragActions {
 public:
  Events events;
  DragPoint cursor{900, 700};
  std::vector<DropCheck> small{{0, 0}}, large{{0, 0}};
  int userMovesAtWait = 0;  // 1 = the first pumped wait
  DragPoint userMove;
  std::vector<DragPoint> covered;  // points where another window lies over the game
  // Where the pointer ends up when put on a point it does not reach (off
  // the monitors it stops at their edge; the user's hand may hold it).
  std::vector<std::pair<DragPoint, DragPoint>> landsElsewhere;

  void SetCursor(DragPoint p) override {
    cursor = p;
    for (const auto& [meant, landed] : landsElsewhere)
      if (meant == p) cursor = landed;
    events.push_back("move " + At(p));
  }
  DragPoint Cursor() override { return cursor; }
  bool PressButtons(std::uint32_t flags) override {
    if (!PointerOnGame()) {
      events.push_back("refused " + ButtonEvent(flags));
      return false;
    }
    events.push_back(ButtonEvent(flags));
    return true;
  }
  void ReleaseButtons(std::uint32_t flags) override { events.push_back(ButtonEvent(flags)); }
  bool PointerOnGame() override {
    return std::find(covered.begin(), covered.end(), cursor) == covered.end();
  }
  void Sleep(unsigned ms) override { events.push_back("sleep " + std::to_string(ms)); }
  void WaitPumping(unsigned ms) override {
    events.push_back("wait " + std::to_string(ms));
    if (++waits_ == userMovesAtWait) cursor = {cursor.x + userMove.x, cursor.y + userMove.y};
  }
  DropCheck LocateSmall() override { return Look("small", small, smallLooks_); }
  DropCheck LocateLarge() override { return Look("large", large, largeLooks_); }

  long Count(const std::string& event) const { return std::count(events.begin(), events.end(), event); }
  // Where the pointer was when the drag button went up.
  std::string ReleasedAt(const std::string& up = "left up") const {
    std::string last;
    for (const std::string& e : events) {
      if (e.rfind("move ", 0) == 0) last = e.substr(5);
      if (e == up) return last;
    }
    return "never";
  }

 private:
  DropCheck Look(const char* name, const std::vector<DropCheck>& script, size_t& n) {
    events.push_back(name);
    return script[std::min(n++, script.size() - 1)];
  }
  int waits_ = 0;
  size_t smallLooks_ = 0, largeLooks_ = 0;
};

// From a hand place up and to the right; the check rectangle starts at (600, 100).
DragPlan Plan() {
  DragPlan plan;
  plan.from = {100, 600};
  plan.to = {500, 200};
  plan.restoreCursor = true;
  plan.checkOrigin = {600, 100};
  plan.restoreDelay = 20;
  return plan;
}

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
  PerformDrag(r, Plan());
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
  PerformDrag(r, Plan());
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
    PerformDrag(r, Plan());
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
    r.userMovesAtWait = row.atWait;
    r.userMove = row.move;
    PerformDrag(r, Plan());
    EXPECT_EQ(r.Count("small") + r.Count("large"), row.looks);
    EXPECT_EQ(r.Count("right down"), row.otherClicks);
    // The drag moves the pointer no more before the release.
    EXPECT_EQ(r.ReleasedAt(), "500,200");
  }
}

// Another window over a point of the drag: nothing is pressed there, and a
// tile is never dropped on it.
TEST(DragTileSteps, CoveredPointsGetNoPressAndNoDrop) {
  const struct {
    const char* name;
    std::vector<DragPoint> covered;
    std::vector<DropCheck> small;
    bool dropped;
    long otherClicks, refused;
    const char* releasedAt;  // "never": no press, no release
  } rows[] = {
      {"nothing covered", {}, {{30, 40}}, true, 0, 0, "630,140"},
      {"the hand place", {{100, 600}}, {{30, 40}}, false, 0, 1, "never"},
      {"the mark", {{630, 140}}, {{30, 40}}, false, 0, 0, "100,600"},
      {"the drop target, where the other button clicks", {{500, 200}}, {{0, 0}}, false, 0, 6,
       "100,600"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    DragRecorder r;
    r.covered = row.covered;
    r.small = row.small;
    EXPECT_EQ(PerformDrag(r, Plan()), row.dropped);
    EXPECT_EQ(r.Count("right down"), row.otherClicks);
    EXPECT_EQ(r.Count("refused left down") + r.Count("refused right down"), row.refused);
    EXPECT_EQ(r.ReleasedAt(), row.releasedAt);
    EXPECT_EQ(r.Count("left up"), std::string(row.releasedAt) == "never" ? 0 : 1);
    EXPECT_EQ(r.cursor, (DragPoint{900, 700})) << "the pointer put back";
  }
}

// Like a click's, the drag's press is made only with the pointer on the hand
// place itself: anywhere else it would take whatever lies there.
TEST(DragTileSteps, NoPressUnlessThePointerIsOnTheHandPlace) {
  const struct {
    const char* name;
    DragPoint landed;
    bool pressed;
  } rows[] = {
      {"on the hand place", {100, 600}, true},
      {"one pixel left of it", {99, 600}, false},
      {"one pixel above it", {100, 599}, false},
      {"stopped at a monitor's edge far from it", {100, 1079}, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    DragRecorder r;
    r.landsElsewhere = {{{100, 600}, row.landed}};
    r.small = {{30, 40}};
    EXPECT_EQ(PerformDrag(r, Plan()), row.pressed);
    EXPECT_EQ(r.Count("left down"), row.pressed ? 1 : 0);
    EXPECT_EQ(r.Count("left up"), row.pressed ? 1 : 0);
    if (!row.pressed) {
      EXPECT_EQ(r.events, (Events{"move 100,600", "move 900,700"})) << "nothing but the pointer put back";
    }
    EXPECT_EQ(r.cursor, (DragPoint{900, 700})) << "the pointer put back";
  }
}

TEST(DragTileSteps, RightButtonDragClicksTheLeftBetweenLooksAndStaysWithoutRestore) {
  DragRecorder r;
  DragPlan plan = Plan();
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
