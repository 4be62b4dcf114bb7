// Random positions: reproduced from their seed, placed inside the window,
// drawn from real hands of the rules, and over many seeds every kind of
// thing the screen can show turns up.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "tools/gamesim/Layout.h"
#include "tools/gamesim/PositionGenerator.h"

namespace gamesim {
namespace {

TEST(PositionGeneratorTest, ASeedGivesItsPositionAgain) {
  const Position a = GeneratePosition(77, {0, 0, 1024, 768}), b = GeneratePosition(77, {0, 0, 1024, 768});
  EXPECT_EQ(a.scene, b.scene);
  EXPECT_EQ(a.anchor, b.anchor);
  int differing = 0;
  for (std::uint64_t seed = 1; seed <= 20; ++seed)
    differing += !(GeneratePosition(seed, {0, 0, 1024, 768}).scene == a.scene);
  EXPECT_GE(differing, 19);
}

TEST(PositionGeneratorTest, TheGameAreaLiesInsideTheClientAreaOrIsCentredInIt) {
  const layout::Box& area = layout::kGameArea;
  // Client areas, window-relative: a borderless window's, framed windows'
  // (inside a border and a caption), and one the area just fits.
  const struct {
    WindowRect client;
    size_t minPlaces;  // different x seen over the seeds
  } rows[] = {{{0, 0, 1024, 768}, 50}, {{8, 31, 1008, 729}, 50}, {{4, 23, 1912, 1173}, 50}, {{8, 31, 781, 531}, 1}};
  for (const auto& [c, minPlaces] : rows) {
    std::set<int> xs;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
      const Point a = GeneratePosition(seed, c).anchor;
      xs.insert(a.x);
      ASSERT_GE(a.x + area.left, c.x) << c.width;
      ASSERT_GE(a.y + area.top, c.y) << c.width;
      ASSERT_LT(a.x + area.right, c.x + c.width) << c.width;
      ASSERT_LT(a.y + 86, c.y + c.height) << "the banner's search region reaches 86 pixels below the anchor";
    }
    EXPECT_GE(xs.size(), minPlaces) << c.width << " x " << c.height;
  }
  // Too small: centred in the client area, wherever that lies in the window.
  for (const WindowRect c : {WindowRect{0, 0, 600, 400}, WindowRect{8, 31, 600, 400}}) {
    const Point a = GeneratePosition(3, c).anchor;
    EXPECT_EQ(a, CentredAnchor(c));
    EXPECT_LE(std::abs(2 * a.x + area.left + area.right - (2 * c.x + c.width)), 1);
    EXPECT_LE(std::abs(2 * a.y + area.top + area.bottom - (2 * c.y + c.height)), 1);
  }
}

TEST(PositionGeneratorTest, HandsComeFromTheRules) {
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    const Scene s = GeneratePosition(seed, {0, 0, 1024, 768}).scene;
    std::set<std::pair<char, char>> tiles;
    for (size_t i = 0; i < 36; i += 2) {
      if (s.hand[i] == '.') continue;
      const char hi = std::max(s.hand[i], s.hand[i + 1]), lo = std::min(s.hand[i], s.hand[i + 1]);
      EXPECT_TRUE(tiles.insert({hi, lo}).second) << "a tile twice in " << s.hand;
    }
    EXPECT_LE(HandTiles(s), 18) << s.hand;
    const bool empty = s.ends == "....";
    EXPECT_EQ(s.centre != 0, empty) << "the empty-centre picture shows exactly on an empty board";
  }
}

TEST(PositionGeneratorTest, EveryKindOfThingTurnsUp) {
  std::set<std::string> seen;
  for (std::uint64_t seed = 1; seed <= 600; ++seed) {
    const Scene s = GeneratePosition(seed, {0, 0, 1024, 768}).scene;
    if (s.gameOver) seen.insert("tokens of " + std::to_string(std::to_string(s.tokens).size()) + " digits");
    if (s.banner) {
      EXPECT_TRUE(s.gameOver) << "the banner is the end-of-game offer";
      seen.insert("banner");
    }
    for (int b : s.buttons) seen.insert("button " + std::to_string(b));
    for (Dialog d : s.dialogs) seen.insert(std::string("dialog ") + Dialogs()[static_cast<size_t>(d)].name);
    seen.insert("decoy " + std::to_string(static_cast<int>(s.decoy)));
    seen.insert("marks " + std::to_string(static_cast<int>(s.marks)));
    seen.insert("centre " + std::to_string(s.centre));
    seen.insert("lead " + std::to_string(s.lead));
    seen.insert(std::string("turn ") + (s.turn ? "1" : "0") + " cross " + s.cross + " row " + s.row);
    if (s.win) seen.insert("win");
    if (s.side != "......") seen.insert("side tiles");
    for (char e : s.ends) {
      if (e >= 'a') seen.insert("double across");
    }
    if (s.ends[1] != '.') seen.insert("arms open");
    if (s.colors.find('W') != std::string::npos) seen.insert("uncounted end");
    if (HandTiles(s) >= 10) seen.insert("ten tiles or more");
    if (s.opponentCount >= 100 || s.boardCount >= 100) seen.insert("a count of three digits");
  }
  for (const char* kind :
       {"tokens of 1 digits", "tokens of 2 digits", "tokens of 3 digits", "banner", "button 49", "button 50",
        "button 56", "button 61", "dialog playagain", "dialog waiting", "dialog joining", "dialog missing",
        "dialog warning", "dialog extend", "decoy 0", "decoy 1", "decoy 2", "marks 0", "marks 1", "marks 2", "marks 3",
        "centre 0", "centre 210", "centre 216", "centre 217", "lead 0", "lead 38", "lead 40", "turn 0 cross U row U",
        "turn 1 cross D row D", "win", "side tiles", "double across", "arms open", "uncounted end",
        "ten tiles or more", "a count of three digits"})
    EXPECT_TRUE(seen.count(kind)) << kind;
}

}  // namespace
}  // namespace gamesim
