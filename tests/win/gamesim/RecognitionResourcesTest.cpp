// The program's recognition pictures are its resources pixel for pixel as
// the art draws them, the same pictures the simulated game paints.
#include <windows.h>

#include <gtest/gtest.h>

#include "tools/art/GameArt.h"

namespace {

TEST(RecognitionResources, AreThePicturesTheArtDraws) {
  for (int id : RecognitionIds()) {
    SCOPED_TRACE("bitmap " + std::to_string(id));
    HRSRC found = FindResourceA(nullptr, MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(2));  // RT_BITMAP
    ASSERT_NE(found, nullptr);
    const auto* header = static_cast<const BITMAPINFOHEADER*>(LockResource(LoadResource(nullptr, found)));
    ASSERT_NE(header, nullptr);
    ASSERT_EQ(header->biBitCount, 24);
    const Canvas art = DrawRecognition(id);
    ASSERT_EQ(header->biWidth, art.width);
    ASSERT_EQ(header->biHeight, art.height);
    // Rows bottom first, blue-green-red, each padded to four bytes.
    const auto* bits = reinterpret_cast<const BYTE*>(header) + header->biSize;
    const int stride = (art.width * 3 + 3) / 4 * 4;
    for (int y = 0; y < art.height; ++y) {
      const BYTE* row = bits + (art.height - 1 - y) * stride;
      for (int x = 0; x < art.width; ++x) {
        const Rgb pixel = (static_cast<Rgb>(row[3 * x + 2]) << 16) | (row[3 * x + 1] << 8) | row[3 * x];
        ASSERT_EQ(pixel, art.At(x, y)) << x << "," << y;
      }
    }
  }
}

}  // namespace
