// When a window covers the game, and when the game is raised for it.
#include "screen/CoverRule.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr std::uintptr_t kGame = 0x100, kOwn = 0x200;
constexpr std::uint32_t kGameProcess = 10, kOwnProcess = 20, kOtherProcess = 30;

// The game's place: 200 x 100 pixels at (400, 300).
constexpr ScreenRegion kPlace{400, 300, 599, 399};

CoverSubject Subject(bool gameTopmost = false) {
  return {kGame, kGameProcess, gameTopmost, kOwn, kOwnProcess};
}

// Another program's plain window shown over the middle of the place.
StackedWindow Over(std::uintptr_t window = 0x300, std::uint32_t process = kOtherProcess) {
  StackedWindow w;
  w.window = window;
  w.process = process;
  w.visible = true;
  w.bounds = {450, 320, 550, 380};
  return w;
}

TEST(CoverRule, WhichWindowsCoverAPlaceAndHow) {
  const struct Row {
    const char* name;
    StackedWindow window;
    bool gameTopmost;
    CoverKind expected;
  } rows[] = {
      {"another program's window, shown", Over(), false, CoverKind::Other},
      {"hidden", [] { auto w = Over(); w.visible = false; return w; }(), false, CoverKind::None},
      {"minimised", [] { auto w = Over(); w.minimised = true; return w; }(), false, CoverKind::None},
      {"cloaked by the shell", [] { auto w = Over(); w.cloaked = true; return w; }(), false, CoverKind::None},
      {"layered and click-through (an overlay)",
       [] { auto w = Over(); w.layered = w.transparent = true; w.topmost = true; return w; }(), false,
       CoverKind::None},
      {"layered only (drawn, takes clicks)", [] { auto w = Over(); w.layered = true; return w; }(), false,
       CoverKind::Other},
      {"layered with constant alpha 0 (wholly see-through)",
       [] { auto w = Over(); w.layered = w.alphaZero = true; w.topmost = true; return w; }(), false,
       CoverKind::None},
      {"click-through only (not layered: drawn)", [] { auto w = Over(); w.transparent = true; return w; }(),
       false, CoverKind::Other},
      {"empty", [] { auto w = Over(); w.bounds = {450, 320, 450, 380}; return w; }(), false, CoverKind::None},
      // Beside the game: its frame without the invisible margins ends where
      // the place begins (right exclusive); one pixel more is over it.
      {"frame ends at the place's left edge", [] { auto w = Over(); w.bounds = {100, 300, 400, 399}; return w; }(),
       false, CoverKind::None},
      {"frame one pixel into the place", [] { auto w = Over(); w.bounds = {100, 300, 401, 399}; return w; }(),
       false, CoverKind::Other},
      {"frame ends at the place's top edge", [] { auto w = Over(); w.bounds = {400, 100, 599, 300}; return w; }(),
       false, CoverKind::None},
      {"frame starts at the place's last column", [] { auto w = Over(); w.bounds = {599, 399, 700, 500}; return w; }(),
       false, CoverKind::Other},
      {"frame starts past the place's bottom", [] { auto w = Over(); w.bounds = {400, 400, 599, 500}; return w; }(),
       false, CoverKind::None},
      {"the game's window itself", Over(kGame, kOtherProcess), false, CoverKind::None},
      // A browser runs all its windows in one process: only the game's own
      // are left out.
      {"another window of the game's process (a pop-up, a video)", Over(0x300, kGameProcess), false,
       CoverKind::Other},
      {"another window of the game's process, always on top",
       [] { auto w = Over(0x300, kGameProcess); w.topmost = true; return w; }(), false, CoverKind::Topmost},
      {"a window the game owns", [] { auto w = Over(0x300, kGameProcess); w.ownedByGame = true; return w; }(),
       false, CoverKind::None},
      {"a window the game owns, always on top",
       [] { auto w = Over(0x300, kGameProcess); w.ownedByGame = w.topmost = true; return w; }(), false,
       CoverKind::None},
      {"the game's dialog: its process, its title",
       [] { auto w = Over(0x300, kGameProcess); w.gameDialogTitle = true; return w; }(), false, CoverKind::None},
      {"another program's window titled as the game's dialog",
       [] { auto w = Over(); w.gameDialogTitle = true; return w; }(), false, CoverKind::Other},
      {"Kelvadi's window titled as the game's dialog",
       [] { auto w = Over(0x400, kOwnProcess); w.gameDialogTitle = true; return w; }(), false, CoverKind::Own},
      {"a window the game owns, hidden",
       [] { auto w = Over(0x300, kGameProcess); w.ownedByGame = true; w.visible = false; return w; }(), false,
       CoverKind::None},
      {"Kelvadi's main window", Over(kOwn, kOtherProcess), false, CoverKind::Own},
      {"another window of Kelvadi's process", Over(0x400, kOwnProcess), false, CoverKind::Own},
      {"Kelvadi's window, always on top", [] { auto w = Over(kOwn, kOwnProcess); w.topmost = true; return w; }(),
       false, CoverKind::Own},
      {"always on top over a game that is not", [] { auto w = Over(); w.topmost = true; return w; }(), false,
       CoverKind::Topmost},
      {"always on top over a game that is too", [] { auto w = Over(); w.topmost = true; return w; }(), true,
       CoverKind::Other},
      {"always on top, hidden", [] { auto w = Over(); w.topmost = true; w.visible = false; return w; }(), false,
       CoverKind::None},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(CoverBy(row.window, Subject(row.gameTopmost), kPlace), row.expected) << row.name;
    const Cover cover = CoverOf({row.window}, Subject(row.gameTopmost), kPlace);
    EXPECT_EQ(cover.kind, row.expected) << row.name;
    EXPECT_EQ(cover.window, row.expected == CoverKind::None ? 0 : row.window.window) << row.name;
  }
}

TEST(CoverRule, APointIsCoveredOnlyByWindowsOverIt) {
  const StackedWindow w = Over();  // (450, 320) to (549, 379) drawn
  EXPECT_EQ(CoverBy(w, Subject(), {450, 320, 450, 320}), CoverKind::Other);
  EXPECT_EQ(CoverBy(w, Subject(), {549, 379, 549, 379}), CoverKind::Other);
  EXPECT_EQ(CoverBy(w, Subject(), {550, 350, 550, 350}), CoverKind::None);
  EXPECT_EQ(CoverBy(w, Subject(), {500, 319, 500, 319}), CoverKind::None);
}

TEST(CoverRule, ManyWindowsGiveTheStrongestKindAndItsNearestWindow) {
  StackedWindow overlay = Over(0x301);
  overlay.layered = overlay.transparent = overlay.topmost = true;
  StackedWindow topmost = Over(0x302);
  topmost.topmost = true;
  StackedWindow topmostFar = Over(0x303);
  topmostFar.topmost = true;
  const StackedWindow plain = Over(0x304), own = Over(kOwn, kOwnProcess), beside = [] {
    StackedWindow w = Over(0x305);
    w.bounds = {0, 0, 100, 100};
    return w;
  }();
  StackedWindow dialog = Over(0x306, kGameProcess), owned = Over(0x307, kGameProcess);
  dialog.gameDialogTitle = true;
  owned.ownedByGame = true;
  const StackedWindow popup = Over(0x308, kGameProcess);
  const struct {
    const char* name;
    std::vector<StackedWindow> above;  // nearest first
    Cover expected;
  } rows[] = {
      {"none above", {}, {}},
      {"only unseen or beside", {overlay, beside}, {}},
      {"plain under an overlay", {overlay, plain}, {CoverKind::Other, 0x304}},
      {"topmost before plain", {plain, topmost, topmostFar}, {CoverKind::Topmost, 0x302}},
      {"own under everything", {overlay, topmost, plain, own}, {CoverKind::Own, kOwn}},
      {"the game's dialog and owned window over its pop-up", {dialog, owned, popup}, {CoverKind::Other, 0x308}},
      {"only the game's dialog and owned window", {dialog, owned}, {}},
  };
  for (const auto& row : rows) EXPECT_EQ(CoverOf(row.above, Subject(), kPlace), row.expected) << row.name;
}

TEST(CoverRule, TwoLooksAtOneCaptureGiveTheStrongerCover) {
  const Cover none{}, other{CoverKind::Other, 0x300}, own{CoverKind::Own, kOwn};
  EXPECT_EQ(StrongerCover(none, none), none);
  EXPECT_EQ(StrongerCover(none, other), other);
  EXPECT_EQ(StrongerCover(other, none), other);
  EXPECT_EQ(StrongerCover(other, own), own);
  EXPECT_EQ(StrongerCover(own, other), own);
}

TEST(CoverRule, TheGameIsRaisedOnceForEachNewCoverThatRaisingCanMove) {
  const Cover none{}, a{CoverKind::Other, 0x300}, b{CoverKind::Other, 0x301},
      topmost{CoverKind::Topmost, 0x302}, own{CoverKind::Own, kOwn};
  const struct {
    const char* step;
    Cover cover;
    bool raise;
  } steps[] = {
      {"no cover", none, false},
      {"a new cover", a, true},
      {"the same cover", a, false},
      {"still the same", a, false},
      {"a topmost window comes over it", topmost, false},
      {"gone again: the first cover stays", a, false},
      {"another window in front", b, true},
      {"cover gone", none, false},
      {"the first window again: a new cover", a, true},
      {"cover gone", none, false},
      {"Kelvadi's own window", own, false},
      {"still there", own, false},
      {"a topmost window", topmost, false},
      {"still there", topmost, false},
      {"another program's window after them", a, true},
  };
  std::uintptr_t raisedFor = 0;
  for (const auto& s : steps) EXPECT_EQ(RaiseForCover(s.cover, raisedFor), s.raise) << s.step;
}

}  // namespace
