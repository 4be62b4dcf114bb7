// The game's recognition pictures: the sizes the readers expect, the banner
// templates cut from one cap, the drop marks as the rules draw them, and
// digits the glyph walk can split.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "res/resource.h"
#include "tools/art/GameArt.h"
#include "tools/art/GamePalette.h"

namespace {

TEST(GameArtTest, EveryPictureHasItsSize) {
  const std::map<int, std::pair<int, int>> sizes = {
      {IDB_ANCHOR, {9, 9}},           {IDB_BANNER3, {7, 25}},         {IDB_BANNER2, {6, 25}},
      {IDB_BANNER1, {7, 23}},         {IDB_TURN_MARKER, {23, 6}},     {IDB_GAME_BUTTON_A, {23, 11}},
      {IDB_GAME_BUTTON_B, {17, 11}},  {IDB_GAME_BUTTON_C, {23, 14}},  {IDB_GAME_OVER, {43, 15}},
      {IDB_WIN_PANEL, {30, 8}},       {IDB_CENTRE_EMPTY1, {6, 6}},    {IDB_CENTRE_EMPTY2, {10, 6}},
      {IDB_CENTRE_EMPTY3, {6, 10}},   {IDB_LEAD_MARK, {20, 8}},       {IDB_ANSWER_PLAY_AGAIN, {19, 9}},
      {IDB_ANSWER_WAITING, {20, 11}}, {IDB_ANSWER_JOIN_ALLOW, {21, 11}}, {IDB_ANSWER_JOIN_DENY, {17, 12}},
      {IDB_ANSWER_PLAY_ROBOT, {42, 11}}, {IDB_ANSWER_WAIT, {26, 11}}, {IDB_ANSWER_WARNING, {18, 11}},
      {IDB_ANSWER_EXTEND, {26, 13}},  {IDB_ANSWER_NO_EXTEND, {37, 15}}, {IDB_DROP_MARK_DOWN, {3, 4}},
      {IDB_DROP_MARK_UP, {3, 4}},     {IDB_DROP_MARK_RIGHT, {4, 3}},  {IDB_DROP_MARK_LEFT, {4, 3}},
      {IDB_OUTLINE_A1, {35, 50}},     {IDB_OUTLINE_B1, {35, 50}},     {IDB_OUTLINE_C1, {50, 35}},
      {IDB_OUTLINE_D1, {50, 35}},     {IDB_OUTLINE_A2, {20, 90}},     {IDB_OUTLINE_B2, {20, 90}},
      {IDB_OUTLINE_C2, {90, 20}},     {IDB_OUTLINE_D2, {90, 20}},
  };
  std::map<int, std::pair<int, int>> all = sizes;
  for (int d = 0; d <= 9; ++d) {
    all[LargeDigitId(d)] = {d == 1 ? 5 : d == 8 ? 6 : 7, 14};
    all[SmallDigitId(d)] = {d == 1 ? 5 : 6, 13};
  }
  std::vector<int> ids;
  for (const auto& [id, size] : all) {
    ids.push_back(id);
    const Canvas picture = DrawRecognition(id);
    EXPECT_EQ(std::make_pair(picture.width, picture.height), size) << "picture " << id;
  }
  EXPECT_EQ(RecognitionIds(), ids);
  EXPECT_EQ(DrawRecognition(IDB_SKIN).width, 0) << "not a recognition picture";
}

TEST(GameArtTest, BannerTemplatesAreCutFromOneCapAroundItsCentre) {
  // Each template centred on the cap's centre (3, 12) shows the cap there.
  const Canvas cap = DrawBannerCap();
  for (int id : {IDB_BANNER1, IDB_BANNER2, IDB_BANNER3}) {
    const Canvas t = DrawRecognition(id);
    const int left = 3 - t.width / 2, top = 12 - t.height / 2;
    for (int y = 0; y < t.height; ++y) {
      for (int x = 0; x < t.width; ++x) ASSERT_EQ(t.At(x, y), cap.At(left + x, top + y)) << id << " at " << x << "," << y;
    }
  }
}

TEST(GameArtTest, SmallDropMarksAreTheRulesMasks) {
  const std::map<int, std::vector<std::string>> rows = {
      {IDB_DROP_MARK_DOWN, {"WWW", "WWW", "BWB", "BWB"}},
      {IDB_DROP_MARK_UP, {"BWB", "BWB", "WWW", "WWW"}},
      {IDB_DROP_MARK_RIGHT, {"WWBB", "WWWW", "WWBB"}},
      {IDB_DROP_MARK_LEFT, {"BBWW", "WWWW", "BBWW"}},
  };
  for (const auto& [id, expected] : rows) {
    const Canvas mark = DrawRecognition(id);
    for (int y = 0; y < mark.height; ++y) {
      for (int x = 0; x < mark.width; ++x)
        EXPECT_EQ(mark.At(x, y), expected[static_cast<size_t>(y)][static_cast<size_t>(x)] == 'W' ? kWhite : 0u)
            << id << " at " << x << "," << y;
    }
  }
}

TEST(GameArtTest, OutlinesAreThinWhiteLinesOnBlack) {
  for (int id : {IDB_OUTLINE_A1, IDB_OUTLINE_B1, IDB_OUTLINE_C1, IDB_OUTLINE_D1, IDB_OUTLINE_A2, IDB_OUTLINE_B2,
                 IDB_OUTLINE_C2, IDB_OUTLINE_D2}) {
    const Canvas o = DrawRecognition(id);
    int white = 0;
    for (Rgb p : o.pixels) {
      ASSERT_TRUE(p == kWhite || p == 0) << id;
      white += p == kWhite;
    }
    EXPECT_GT(white, std::max(o.width, o.height)) << id << ": an end and its two sides";
    for (int y = 0; y + 1 < o.height; ++y) {
      for (int x = 0; x + 1 < o.width; ++x) {
        const bool block = o.At(x, y) == kWhite && o.At(x + 1, y) == kWhite && o.At(x, y + 1) == kWhite &&
                           o.At(x + 1, y + 1) == kWhite;
        ASSERT_FALSE(block) << id << ": a line one pixel thick, at " << x << "," << y;
      }
    }
  }
}

// Every column of a glyph has ink in the rows the glyph walk looks at, so a
// glyph never splits; glyphs are ink in the reader's colour on black.
TEST(GameArtTest, DigitColumnsAllHaveInkInTheWalkedRows) {
  for (bool large : {true, false}) {
    const int walked = large ? 10 : 9;
    const Rgb ink = large ? game_palette::kLargeInk : game_palette::kSmallInk;
    for (int d = 0; d <= 9; ++d) {
      const Canvas glyph = large ? DrawLargeDigit(d) : DrawSmallDigit(d);
      for (int x = 0; x < glyph.width; ++x) {
        bool inked = false;
        for (int y = 0; y < walked; ++y) inked = inked || glyph.At(x, y) == ink;
        EXPECT_TRUE(inked) << (large ? "large " : "small ") << d << " column " << x;
      }
      for (Rgb p : glyph.pixels) ASSERT_TRUE(p == ink || p == 0);
    }
  }
}

}  // namespace
