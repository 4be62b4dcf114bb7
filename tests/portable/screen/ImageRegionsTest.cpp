#include <gtest/gtest.h>

#include "screen/ImageRegions.h"
#include "screen/PixelMatching.h"
#include "tests/support/ImageBuilder.h"

namespace {

constexpr ColorRef kGrey = MakeColorRef(0x80, 0x80, 0x80);
constexpr ColorRef kRed = MakeColorRef(0xF0, 0x10, 0x10);

class ImageRegions : public testing::Test {
 protected:
  void SetUp() override {
    MakeSolid(image_, 40, 30, kGrey);
    PaintPattern(image_, 5, 4, 9, 7, 3);
    PaintRect(image_, 0, 0, 2, 2, kRed);  // the top-left corner
  }
  CxImage image_;
};

TEST_F(ImageRegions, CropCopiesInsideAndIsBlackOutside) {
  CxImage crop;
  CropImage(image_, {-3, -2, 9, 7}, crop);  // 13 x 10, over the top-left corner
  ASSERT_EQ(crop.GetWidth(), 13u);
  ASSERT_EQ(crop.GetHeight(), 10u);
  EXPECT_EQ(crop.GetBpp(), 24);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 13; ++x) {
      const int sx = x - 3, sy = y - 2;
      const ColorRef expected = sx < 0 || sy < 0 ? 0 : PixelAt(image_, sx, sy);
      ASSERT_EQ(PixelAt(crop, x, y), expected) << x << "," << y;
    }
  CropImage(image_, {38, 28, 45, 33}, crop);  // over the bottom-right corner
  EXPECT_EQ(PixelAt(crop, 1, 1), kGrey);
  EXPECT_EQ(PixelAt(crop, 2, 1), 0u);
  EXPECT_EQ(PixelAt(crop, 1, 2), 0u);
  CropImage(image_, {50, 50, 55, 52}, crop);  // wholly outside: all black
  EXPECT_EQ(CountColorPixels(crop, 0, 0), 18);

  CxImage indexed;  // an 8-bit source gives its palette colours
  indexed.Create(4, 3, 8);
  indexed.SetPaletteColor(1, {0x30, 0x20, 0x10, 0});
  indexed.SetPixelIndex(2, 2, 1);  // (2, 0) from the top
  CropImage(indexed, {1, -1, 3, 0}, crop);
  EXPECT_EQ(crop.GetBpp(), 24);
  EXPECT_EQ(PixelAt(crop, 1, 1), MakeColorRef(0x10, 0x20, 0x30));
  EXPECT_EQ(PixelAt(crop, 1, 0), 0u);
}

TEST_F(ImageRegions, EmptyRegionOrImageGivesNothing) {
  CxImage crop;
  CropImage(image_, {5, 5, 4, 8}, crop);
  EXPECT_FALSE(crop.IsValid());
  EXPECT_EQ(CountColorInRegion(image_, kGrey, {5, 5, 4, 8}, 255), 0);
  ImagePoint centre{-1, -1};
  CxImage empty;
  EXPECT_FALSE(FindTemplateInRegion(image_, empty, {0, 0, 39, 29}, 0, centre));
  // An empty capture has no pixels, not even black ones.
  EXPECT_EQ(CountColorInRegion(empty, 0, {0, 0, 3, 3}, 0), 0);
}

TEST_F(ImageRegions, CountTakesTheInclusiveRegionWithBlackOutside) {
  EXPECT_EQ(CountColorInRegion(image_, kRed, {0, 0, 1, 1}, 0), 4);
  EXPECT_EQ(CountColorInRegion(image_, kRed, {1, 1, 3, 3}, 0), 1);
  EXPECT_EQ(CountColorInRegion(image_, MakeColorRef(0xF5, 0x0B, 0x14), {-5, -5, 1, 1}, 5), 4);
  EXPECT_EQ(CountColorInRegion(image_, 0, {-5, -5, 1, 1}, 5), 49 - 4);
}

TEST_F(ImageRegions, TemplateFoundInTheRegionOnlyInWindowCoordinates) {
  CxImage tmpl;
  CropImage(image_, {7, 6, 10, 8}, tmpl);  // a piece of the pattern
  ImagePoint centre{-1, -1};
  ASSERT_TRUE(FindTemplateInRegion(image_, tmpl, {4, 3, 20, 20}, 0, centre));
  EXPECT_EQ(centre, (ImagePoint{9, 7}));
  EXPECT_FALSE(FindTemplateInRegion(image_, tmpl, {8, 3, 20, 20}, 0, centre));  // cut in half
  EXPECT_EQ(centre, (ImagePoint{9, 7}));
}

}  // namespace
