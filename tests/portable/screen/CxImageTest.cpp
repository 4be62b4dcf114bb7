#include <gtest/gtest.h>

#include <cstring>

#include "screen/CxImage.h"
#include "tests/support/ImageBuilder.h"

namespace {

struct CreateRow {
  std::uint32_t askedBpp;
  std::uint16_t bpp;
  std::uint32_t effWidth;  // of a 5-pixel row
  std::uint32_t colors;
};

TEST(CxImage, CreateFillsHeaderAndPaddedBottomUpBlock) {
  const CreateRow rows[] = {
      {0, 1, 4, 2},    {1, 1, 4, 2},     {2, 4, 4, 16},  {4, 4, 4, 16},  {5, 8, 8, 256},
      {8, 8, 8, 256},  {9, 24, 16, 0},   {16, 24, 16, 0}, {24, 24, 16, 0}, {32, 24, 16, 0},
  };
  for (const CreateRow& r : rows) {
    SCOPED_TRACE(testing::Message() << "bpp " << r.askedBpp);
    CxImage image;
    ASSERT_NE(image.Create(5, 3, r.askedBpp), nullptr);
    const CxBitmapInfoHeader& h = image.GetHeader();
    EXPECT_EQ(h.biSize, 40u);
    EXPECT_EQ(h.biWidth, 5);
    EXPECT_EQ(h.biHeight, 3);
    EXPECT_EQ(h.biPlanes, 1);
    EXPECT_EQ(h.biBitCount, r.bpp);
    EXPECT_EQ(h.biCompression, 0u);
    EXPECT_EQ(image.GetEffWidth(), r.effWidth);
    EXPECT_EQ(h.biSizeImage, r.effWidth * 3);
    EXPECT_EQ(h.biXPelsPerMeter, 3780);
    EXPECT_EQ(h.biYPelsPerMeter, 3780);
    EXPECT_EQ(h.biClrUsed, r.colors);
    EXPECT_EQ(h.biClrImportant, 0u);
    EXPECT_EQ(image.IsIndexed(), r.colors != 0);
    EXPECT_EQ(image.GetDIBSize(), 40 + r.colors * 4 + r.effWidth * 3);
    EXPECT_EQ(std::memcmp(image.GetDIB(), &h, 40), 0);
    // The palette starts black, and the rows follow it one padded row apart.
    for (std::uint32_t i = 0; i < r.colors; ++i)
      EXPECT_EQ(image.GetPaletteColor(static_cast<std::uint8_t>(i)).rgbRed, 0);
    EXPECT_EQ(image.GetBits(0), image.GetDIB() + 40 + r.colors * 4);
    EXPECT_EQ(image.GetBits(2), image.GetBits(0) + 2 * r.effWidth);
    EXPECT_EQ(image.GetBits(3), nullptr);
  }
}

TEST(CxImage, CreateRefusesEmptyAndHugeImages) {
  const struct {
    std::uint32_t w, h;
    const char* error;
  } rows[] = {
      {0, 10, "CxImage::Create : width and height must be greater than zero"},
      {10, 0, "CxImage::Create : width and height must be greater than zero"},
      {100000, 100000, "CXIMAGE_MAX_MEMORY exceeded"},
      {0xFFFFFFFFu, 1, "CXIMAGE_MAX_MEMORY exceeded"},
  };
  for (const auto& r : rows) {
    CxImage image;
    image.Create(4, 4, 24);
    EXPECT_EQ(image.Create(r.w, r.h, 24), nullptr);
    EXPECT_STREQ(image.GetLastError(), r.error);
    EXPECT_FALSE(image.IsValid());
    EXPECT_EQ(image.GetWidth(), 0u);
    EXPECT_EQ(image.GetHeight(), 0u);
  }
}

TEST(CxImage, TwentyFourBitPixelsAreBlueGreenRedBottomRowFirst) {
  CxImage image;
  image.Create(3, 2, 24);
  image.SetPixelColor(1, 0, MakeColorRef(0x11, 0x22, 0x33));  // bottom row
  const std::uint8_t* p = image.GetBits(0) + 3;
  EXPECT_EQ(p[0], 0x33);
  EXPECT_EQ(p[1], 0x22);
  EXPECT_EQ(p[2], 0x11);
  const CxRgbQuad q = image.GetPixelColor(1, 0);
  EXPECT_EQ(q.rgbRed, 0x11);
  EXPECT_EQ(q.rgbBlue, 0x33);
  // Outside the image reads pixel (0, 0) and writes nothing.
  image.SetPixelColor(0, 0, MakeColorRef(7, 8, 9));
  image.SetPixelColor(3, 0, MakeColorRef(1, 1, 1));
  image.SetPixelColor(-1, 5, MakeColorRef(1, 1, 1));
  EXPECT_EQ(image.GetPixelColor(3, 0).rgbRed, 7);
  EXPECT_EQ(image.GetPixelColor(0, -1).rgbBlue, 9);
  EXPECT_EQ(image.GetBits(1)[9], 0);  // the padding of the top row stays clear
  CxImage empty;
  EXPECT_EQ(empty.GetPixelColor(0, 0).rgbRed, 0);
  EXPECT_TRUE(image.Destroy());
  EXPECT_FALSE(image.IsValid());
}

TEST(CxImage, IndexedPixelsPackLeftmostInHighBits) {
  const struct {
    std::uint32_t bpp;
    long x;
    std::uint8_t index;
    int byte;
    std::uint8_t value;
  } rows[] = {
      {1, 0, 1, 0, 0x80}, {1, 7, 1, 0, 0x01}, {1, 9, 1, 1, 0x40},
      {4, 0, 5, 0, 0x50}, {4, 1, 5, 0, 0x05}, {4, 3, 15, 1, 0x0F},
      {8, 2, 200, 2, 200},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.bpp << " bpp, x " << r.x);
    CxImage image;
    image.Create(10, 1, r.bpp);
    image.SetPixelIndex(r.x, 0, r.index);
    EXPECT_EQ(image.GetBits(0)[r.byte], r.value);
    EXPECT_EQ(image.GetPixelIndex(r.x, 0), r.index);
    EXPECT_EQ(image.GetPixelIndex(r.x + 1 < 10 ? r.x + 1 : r.x - 1, 0), 0);
  }
}

TEST(CxImage, IndexedColoursGoThroughThePalette) {
  CxImage image;
  image.Create(4, 1, 4);
  image.SetPaletteColor(1, {10, 20, 30, 0});
  image.SetPaletteColor(2, {200, 200, 200, 0});
  image.SetPixelColor(0, 0, CxRgbQuad{10, 20, 30, 0});  // exact: index 1
  image.SetPixelColor(1, 0, CxRgbQuad{190, 210, 199, 0});  // nearest: index 2
  image.SetPixelColor(2, 0, CxRgbQuad{2, 1, 0, 0});  // nearest: index 0 (black)
  EXPECT_EQ(image.GetPixelIndex(0, 0), 1);
  EXPECT_EQ(image.GetPixelIndex(1, 0), 2);
  EXPECT_EQ(image.GetPixelIndex(2, 0), 0);
  EXPECT_EQ(image.GetPixelColor(1, 0).rgbBlue, 200);
  // A changed palette is not answered from the remembered query.
  image.SetPaletteColor(3, {2, 1, 0, 0});
  image.SetPixelColor(3, 0, CxRgbQuad{2, 1, 0, 0});
  EXPECT_EQ(image.GetPixelIndex(3, 0), 3);
  EXPECT_FALSE(image.IsTransparent(0, 0));
}

struct MixRow {
  CxMixOp op;
  int threshold;
  ColorRef c1, c2, expected;
};

TEST(CxImage, MixCombinesEachPixelByTheOperation) {
  const ColorRef a = MakeColorRef(200, 100, 0x0F), b = MakeColorRef(100, 100, 0xF0);
  const ColorRef black = 0;
  const MixRow rows[] = {
      {CXMIX_XOR, 0, a, b, MakeColorRef(200 ^ 100, 0, 0xFF)},
      {CXMIX_XOR, 0, a, a, black},
      {CXMIX_XOR, 100, a, b, MakeColorRef(0, 0, 0xFF)},  // only blue differs by more
      {CXMIX_ADD, 0, a, b, MakeColorRef(255, 200, 0xFF)},
      {CXMIX_AND, 0, a, b, MakeColorRef(200 & 100, 100, 0)},
      {CXMIX_OR, 0, a, b, MakeColorRef(200 | 100, 100, 0xFF)},
      {CXMIX_SUBTRACT, 0, a, b, MakeColorRef(100, 0, 0)},
      {CXMIX_MASK, 0, a, black, black},
      {CXMIX_MASK, 0, a, b, a},
      {CXMIX_UNDER, 0, black, b, b},
      {CXMIX_UNDER, 0, a, b, a},
      {CXMIX_OVER, 0, a, black, a},
      {CXMIX_OVER, 0, a, b, b},
      {CXMIX_BLEND, 0, black, b, b},
      {CXMIX_BLEND, 0, a, b, a},
      {CXMIX_BLEND, 0, MakeColorRef(10, 10, 10), MakeColorRef(30, 50, 70), MakeColorRef(20, 30, 40)},
      {CXMIX_OVER_TRANSPARENT, 0, a, b, b},
  };
  for (const MixRow& r : rows) {
    SCOPED_TRACE(testing::Message() << "op " << r.op << " threshold " << r.threshold);
    CxImage first, second;
    MakeSolid(first, 2, 2, r.c1);
    MakeSolid(second, 2, 2, r.c2);
    first.Mix(second, r.op, 0, 0, false, r.threshold);
    EXPECT_EQ(PixelAt(first, 0, 0), r.expected);
    EXPECT_EQ(PixelAt(first, 1, 1), r.expected);
  }
}

TEST(CxImage, MixReadsTheOtherImageAtTheOffsetOverTheOverlap) {
  CxImage first, second;
  MakeSolid(first, 4, 1, MakeColorRef(0xFF, 0xFF, 0xFF));
  second.Create(3, 1, 24);
  for (int x = 0; x < 3; ++x) second.SetPixelColor(x, 0, MakeColorRef(x, x, x));
  first.Mix(second, CXMIX_XOR, 1, 0);
  // Width min(4, 3 - 1) = 2: pixels 0 and 1 read the other's 1 and 2.
  EXPECT_EQ(PixelAt(first, 0, 0), MakeColorRef(0xFE, 0xFE, 0xFE));
  EXPECT_EQ(PixelAt(first, 1, 0), MakeColorRef(0xFD, 0xFD, 0xFD));
  EXPECT_EQ(PixelAt(first, 2, 0), MakeColorRef(0xFF, 0xFF, 0xFF));
  // Offsets past the other image, an unknown operation, an empty other: no crash.
  first.Mix(second, CXMIX_XOR, 10, -3);
  first.Mix(second, static_cast<CxMixOp>(42));
  CxImage empty;
  first.Mix(empty, CXMIX_XOR, 2, 2);
  empty.Mix(first, CXMIX_XOR);
}

}  // namespace
