#include <gtest/gtest.h>

#include <climits>

#include "screen/PixelMatching.h"
#include "tests/support/ImageBuilder.h"

namespace {

constexpr ColorRef kGrey = MakeColorRef(128, 128, 128);

// A grey haystack and a template cut from the pattern painted into it.
struct SearchFixture {
  CxImage haystack, tmpl;
  SearchFixture(int hw, int hh, int tw, int th) {
    MakeSolid(haystack, hw, hh, kGrey);
    tmpl.Create(static_cast<std::uint32_t>(tw), static_cast<std::uint32_t>(th), 24);
    PaintPattern(tmpl, 0, 0, tw, th);
  }
  void PlaceAt(int x, int y) { PaintPattern(haystack, x, y, tmpl.GetWidth(), tmpl.GetHeight()); }
};

TEST(FindSubImage, ReportsTheCentreOfTheMatchFromTheTop) {
  const struct {
    int hw, hh, tw, th, x, y;
    ImagePoint centre;
  } rows[] = {
      {40, 40, 7, 23, 10, 5, {13, 16}},   // centre = top-left + half size, rounded down
      {7, 23, 7, 23, 0, 0, {3, 11}},      // as large as the haystack: the one candidate
      {30, 30, 4, 4, 26, 26, {28, 28}},   // the bottom-right corner, last candidate
      {30, 30, 1, 1, 0, 29, {0, 29}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.tw << "x" << r.th << " at " << r.x << "," << r.y);
    SearchFixture f(r.hw, r.hh, r.tw, r.th);
    f.PlaceAt(r.x, r.y);
    ImagePoint centre{-1, -1};
    ASSERT_TRUE(FindSubImage(f.haystack, f.tmpl, 0, centre));
    EXPECT_EQ(centre, r.centre);
  }
}

TEST(FindSubImage, FirstMatchInRowOrderWins) {
  SearchFixture f(60, 60, 5, 5);
  f.PlaceAt(40, 30);
  f.PlaceAt(10, 30);  // same row, further left
  f.PlaceAt(50, 8);   // higher up, further right
  ImagePoint centre;
  ASSERT_TRUE(FindSubImage(f.haystack, f.tmpl, 0, centre));
  EXPECT_EQ(centre, (ImagePoint{52, 10}));

  SearchFixture g(60, 60, 5, 5);
  g.PlaceAt(40, 30);
  g.PlaceAt(10, 30);
  ASSERT_TRUE(FindSubImage(g.haystack, g.tmpl, 0, centre));
  EXPECT_EQ(centre, (ImagePoint{12, 32}));
}

TEST(FindSubImage, FailuresLeaveTheCentreUntouched) {
  SearchFixture f(20, 20, 6, 6);
  f.PlaceAt(3, 3);
  PaintPixel(f.haystack, 3 + 5, 3 + 5, kGrey);  // the last template pixel differs
  CxImage wide, tall, empty;
  MakeSolid(wide, 21, 2, kGrey);
  MakeSolid(tall, 2, 21, kGrey);
  const struct {
    const char* what;
    const CxImage& tmpl;
    int tolerance;
  } rows[] = {
      {"last pixel differs", f.tmpl, 0},
      {"wider than the haystack", wide, 0},
      {"higher than the haystack", tall, 0},
      {"empty template", empty, 0},
      {"negative tolerance", f.tmpl, -1},
      {"most negative tolerance", f.tmpl, INT_MIN},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    ImagePoint centre{-7, -7};
    EXPECT_FALSE(FindSubImage(f.haystack, r.tmpl, r.tolerance, centre));
    EXPECT_EQ(centre, (ImagePoint{-7, -7}));
  }
  ImagePoint centre;
  EXPECT_FALSE(FindSubImage(empty, f.tmpl, 0, centre));
}

TEST(FindSubImage, ToleranceAppliesToEachChannelSeparately) {
  const ColorRef base = MakeColorRef(100, 150, 200);
  const struct {
    int dr, dg, db;
    bool found;
  } rows[] = {
      {35, 35, 35, true},   {-35, -35, -35, true}, {35, -35, 0, true}, {36, 0, 0, false},
      {0, -36, 0, false},   {0, 0, 36, false},     {35, 35, 36, false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.dr << "," << r.dg << "," << r.db);
    CxImage haystack, tmpl;
    MakeSolid(haystack, 10, 10, 0);
    PaintRect(haystack, 4, 4, 2, 2, MakeColorRef(100 + r.dr, 150 + r.dg, 200 + r.db));
    MakeSolid(tmpl, 2, 2, base);
    ImagePoint centre;
    EXPECT_EQ(FindSubImage(haystack, tmpl, 35, centre), r.found);
    if (r.found) {
      EXPECT_EQ(centre, (ImagePoint{5, 5}));
    }
  }
}

TEST(FindSubImage, IndexedImagesMatchExactColoursOnly) {
  CxImage haystack, tmpl;
  haystack.Create(8, 8, 8);
  haystack.SetPaletteColor(1, {10, 10, 10, 0});
  haystack.SetPaletteColor(2, {12, 10, 10, 0});
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 8; ++y) haystack.SetPixelIndex(x, y, 2);
  haystack.SetPixelIndex(6, 1, 1);  // the bottom rows are the last ones from the top
  MakeSolid(tmpl, 1, 1, MakeColorRef(10, 10, 10));
  ImagePoint centre;
  ASSERT_TRUE(FindSubImage(haystack, tmpl, 35, centre));  // tolerance does not apply
  EXPECT_EQ(centre, (ImagePoint{6, 6}));
  haystack.SetPixelIndex(6, 1, 2);
  EXPECT_FALSE(FindSubImage(haystack, tmpl, 35, centre));
}

TEST(ProbePixel, IsThePixelFurthestFromTheMeanColour) {
  CxImage small;
  MakeSolid(small, 5, 4, kGrey);
  PaintPixel(small, 3, 2, MakeColorRef(140, 128, 128));
  PaintPixel(small, 1, 1, MakeColorRef(128, 0, 128));
  EXPECT_EQ(ProbePixel(small), (ImagePoint{1, 1}));

  // The differences are scaled by the pixel count: in a template of 2.8
  // million pixels a white one's passes 2^31, and sums of 32 bits overflow.
  CxImage large;
  ASSERT_NE(large.Create(2048, 1400, 24), nullptr);  // black
  PaintPixel(large, 2000, 1300, MakeColorRef(255, 255, 255));
  EXPECT_EQ(ProbePixel(large), (ImagePoint{2000, 1300}));
}

TEST(CountColorPixels, CountsWithinTheToleranceCutAtTheChannelLimits) {
  CxImage image;
  MakeSolid(image, 10, 3, MakeColorRef(6, 0, 0));
  PaintRect(image, 0, 0, 4, 1, 0);                      // 4 black
  PaintRect(image, 0, 1, 3, 1, MakeColorRef(5, 5, 5));  // 3 within 5 of black
  PaintRect(image, 0, 2, 2, 1, MakeColorRef(255, 250, 251));
  const struct {
    ColorRef color;
    int tolerance;
    long count;
  } rows[] = {
      {0, 0, 4},
      {0, 5, 7},
      {0, 6, 28},  // everything but the two near-white pixels
      {MakeColorRef(255, 255, 255), 5, 2},
      {MakeColorRef(255, 255, 255), 4, 0},
      {MakeColorRef(6, 0, 0), 0, 30 - 9},
      {0, -1, 0},
      {0, INT_MIN, 0},  // no channel is within a negative tolerance, however far below
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << std::hex << r.color << " tolerance " << std::dec
                                    << r.tolerance);
    EXPECT_EQ(CountColorPixels(image, r.color, r.tolerance), r.count);
  }
  CxImage indexed;
  indexed.Create(5, 2, 4);
  indexed.SetPaletteColor(3, {0, 0, 200, 0});
  indexed.SetPixelIndex(1, 1, 3);
  indexed.SetPixelIndex(4, 0, 3);
  EXPECT_EQ(CountColorPixels(indexed, MakeColorRef(198, 0, 0), 2), 2);
  EXPECT_EQ(CountColorPixels(CxImage(), 0, 255), 0);
}

TEST(MaskColor, PaintsPassingPixelsInTheColourAndTheRestInTheOther) {
  CxImage image;
  MakeSolid(image, 4, 2, MakeColorRef(50, 50, 50));
  PaintPixel(image, 1, 0, MakeColorRef(200, 10, 10));
  PaintPixel(image, 3, 1, MakeColorRef(190, 20, 0));
  const ColorRef red = MakeColorRef(200, 0, 0), white = MakeColorRef(255, 255, 255);
  ASSERT_TRUE(MaskColor(image, red, white, 20));
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x)
      EXPECT_EQ(PixelAt(image, x, y), (x == 1 && y == 0) || (x == 3 && y == 1) ? red : white)
          << x << "," << y;
  EXPECT_FALSE(MaskColor(image, MakeColorRef(0, 255, 0), 0, 10));
  EXPECT_EQ(CountColorPixels(image, 0, 0), 8);
  EXPECT_FALSE(MaskColor(image, 0, white, INT_MIN));  // nothing passes
  EXPECT_EQ(CountColorPixels(image, white, 0), 8);
}

}  // namespace
