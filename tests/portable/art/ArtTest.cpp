// The program's look as drawn by tools/art: pictures that a person must be
// able to tell apart and read, and the files the resource compiler reads.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "tools/art/Art.h"
#include "tools/art/BmpFile.h"

namespace {

double ShareDiffering(const Canvas& a, const Canvas& b) {
  int differing = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i) differing += a.pixels[i] != b.pixels[i];
  return static_cast<double>(differing) / static_cast<double>(a.pixels.size());
}

TEST(ButtonArt, EveryStateLooksClearlyDifferent) {
  const ButtonState states[] = {ButtonState::Normal, ButtonState::Hover, ButtonState::Down, ButtonState::Disabled};
  for (ButtonStyle style : {ButtonStyle::Plain, ButtonStyle::Stop}) {
    for (ButtonState a : states) {
      for (ButtonState b : states) {
        if (a == b) continue;
        const double share = ShareDiffering(DrawButton("SHOW HINT", style, a), DrawButton("SHOW HINT", style, b));
        EXPECT_GT(share, 0.5) << static_cast<int>(a) << " vs " << static_cast<int>(b);
      }
    }
  }
}

// Separate blobs of non-white pixels (4-connected).
int CountBlobs(const Canvas& canvas) {
  std::vector<bool> seen(canvas.pixels.size(), false);
  int blobs = 0;
  std::function<void(int, int)> flood = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= canvas.width || y >= canvas.height) return;
    const size_t i = static_cast<size_t>(y * canvas.width + x);
    if (seen[i] || canvas.pixels[i] == kWhite) return;
    seen[i] = true;
    flood(x + 1, y), flood(x - 1, y), flood(x, y + 1), flood(x, y - 1);
  };
  for (int y = 0; y < canvas.height; ++y) {
    for (int x = 0; x < canvas.width; ++x) {
      const size_t i = static_cast<size_t>(y * canvas.width + x);
      if (!seen[i] && canvas.pixels[i] != kWhite) ++blobs, flood(x, y);
    }
  }
  return blobs;
}

TEST(BoardArt, PipPicturesShowTheirNumberOfSeparatePips) {
  for (int pips = 0; pips <= 6; ++pips) {
    const Canvas picture = DrawPipPicture(pips);
    EXPECT_EQ(picture.width, pips == 0 ? 8 : 10);
    EXPECT_EQ(CountBlobs(picture), pips) << "pip picture " << pips;
  }
}

TEST(BoardArt, LaidOverPicturesLeaveTheirSurroundingsWhite) {
  // Drawn over the board with white left out: the corners stay see-through.
  for (const Canvas& picture : {DrawTileFace(), DrawHintMarker(), DrawSideMarker(true), DrawSideMarker(false),
                                DrawEndFrame(), DrawScore(15), DrawNoHint()}) {
    EXPECT_EQ(picture.At(0, 0), kWhite);
    EXPECT_EQ(picture.At(picture.width - 1, picture.height - 1), kWhite);
  }
}

double Luminance(Rgb c) {
  return 0.2126 * ((c >> 16) & 0xFF) + 0.7152 * ((c >> 8) & 0xFF) + 0.0722 * (c & 0xFF);
}

TEST(SkinArt, WhiteTextSlotsLieOnDarkGround) {
  const Canvas skin = DrawSkin();
  ASSERT_EQ(skin.width, 227);
  ASSERT_EQ(skin.height, 328);
  const int w = skin.width, h = skin.height;
  // The five text rectangles of the dialog at the skin's size.
  const int slots[5][4] = {{9, h - 19, w - 75, h - 2},
                           {w - 59, h - 19, w, h - 4},
                           {w - 215, h - 138, w - 116, h - 125},
                           {w - 115, h - 138, w - 5, h - 125},
                           {w - 215, h - 122, w - 5, h - 107}};
  for (const auto& slot : slots) {
    for (int y = slot[1]; y < slot[3]; ++y) {
      for (int x = slot[0]; x < slot[2]; ++x) {
        ASSERT_LT(Luminance(skin.At(x, y)), 100.0) << "at " << x << ", " << y;
      }
    }
  }
}

TEST(BmpFile, RowsAreWrittenBottomUpAndPaddedToFourBytes) {
  Canvas canvas(3, 2, 0);
  canvas.Set(0, 0, 0x112233);  // top-left
  canvas.Set(2, 1, 0xAABBCC);  // bottom-right
  const std::string path = ::testing::TempDir() + "kelvadi_art_test.bmp";
  ASSERT_TRUE(WriteBmp(path, canvas));
  std::ifstream file(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::remove(path.c_str());
  const size_t rowBytes = 12;  // 3 pixels x 3 bytes, padded to 4
  ASSERT_EQ(bytes.size(), 54 + 2 * rowBytes);
  EXPECT_EQ(bytes.substr(0, 2), "BM");
  EXPECT_EQ(static_cast<unsigned char>(bytes[28]), 24);  // bits per pixel
  // First stored row is the bottom one: its last pixel is blue-green-red.
  EXPECT_EQ(bytes.substr(54 + 6, 3), "\xCC\xBB\xAA");
  EXPECT_EQ(bytes.substr(54 + rowBytes, 3), "\x33\x22\x11");
}

}  // namespace
