// A capture of a window partly past the screen's edge: what lies beyond the
// edge passes no colour test, the banner's dark and orange checks
// included, and holds no picture.
#include <gtest/gtest.h>

#include <algorithm>

#include "screen/BannerChecks.h"
#include "screen/CapturedImage.h"
#include "screen/PixelMatching.h"
#include "tests/support/ImageBuilder.h"

namespace {

constexpr ColorRef kFelt = MakeColorRef(0x20, 0x70, 0x30);
constexpr ColorRef kBlack = MakeColorRef(0, 0, 0);
constexpr ColorRef kDark = MakeColorRef(0x21, 0x21, 0x21);
constexpr ColorRef kOrange = MakeColorRef(0xFF, 0x96, 0x00);
// A banner match centred here; its dark band is looked for in
// (135, 32)-(240, 50), its orange mark in (120, 52)-(130, 68) or (120, 17)-(130, 33).
constexpr ImagePoint kMatch{100, 40};

// A 300 x 80 capture of felt whose screen ends at column `screenRight`:
// beyond it the capture copied nothing, and it is black.
void Capture(CapturedImage& capture, int screenRight) {
  MakeSolid(capture.Pixels(), 300, 80, kFelt);
  if (screenRight < 299) PaintRect(capture.Pixels(), screenRight + 1, 0, 299 - screenRight, 80, kBlack);
  capture.SetScreen({-500, -500, screenRight, 500});
}

TEST(CapturedImage, TheBannersChecksPassOnlyOnWhatTheScreenShows) {
  const struct {
    const char* name;
    int screenRight;
    ColorRef band;  // painted over the band's box on the screen
    ColorRef mark;  // painted over the lower orange box on the screen
    bool dark, orange;
  } rows[] = {
      {"a black band and the mark on the screen", 299, kBlack, kOrange, true, true},
      {"a dark band and the mark on the screen", 299, kDark, kOrange, true, true},
      {"the band's box past the edge, felt before it", 150, kFelt, kOrange, false, true},
      {"the band's box past the edge, its dark part on the screen", 140, kDark, kOrange, true, true},
      {"the band's box wholly past the edge", 134, kDark, kOrange, false, true},
      {"the orange boxes past the edge", 119, kDark, kOrange, false, false},
      {"the orange mark cut by the edge", 120, kDark, kOrange, false, true},
      {"no orange on the screen", 299, kBlack, kFelt, true, false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    CapturedImage capture;
    Capture(capture, r.screenRight);
    const auto paintOnScreen = [&](int left, int top, int right, int bottom, ColorRef color) {
      right = std::min(right, r.screenRight);
      if (right >= left) PaintRect(capture.Pixels(), left, top, right - left + 1, bottom - top + 1, color);
    };
    paintOnScreen(135, 32, 240, 50, r.band);
    paintOnScreen(120, 52, 130, 68, r.mark);
    EXPECT_EQ(DarkBandBeside(capture, kMatch), r.dark);
    EXPECT_EQ(OrangeMarkBeside(capture, kMatch, 35), r.orange);
  }
}

TEST(CapturedImage, BeyondTheScreenNoColourCountsAndNoPictureIsFound) {
  CapturedImage capture;
  Capture(capture, 199);
  // Black only on the screen's side, however far the region reaches.
  EXPECT_EQ(capture.CountColor(kBlack, {150, 0, 299, 79}, 0), 0);
  EXPECT_EQ(capture.CountColor(kFelt, {150, 0, 299, 79}, 0), 50 * 80);
  PaintRect(capture.Pixels(), 190, 10, 20, 5, kBlack);  // across the edge
  EXPECT_EQ(capture.CountColor(kBlack, {0, 0, 299, 79}, 0), 10 * 5);
  // A tolerance that takes every colour still takes nothing past the edge.
  EXPECT_EQ(capture.CountColor(kBlack, {0, 0, 299, 79}, 255), 200 * 80);

  CxImage dark;
  MakeSolid(dark, 6, 6, kBlack);
  ImagePoint centre{-1, -1};
  EXPECT_FALSE(capture.FindTemplate(dark, {100, 0, 299, 79}, 0, centre)) << centre.x;
  PaintRect(capture.Pixels(), 120, 30, 6, 6, kBlack);
  ASSERT_TRUE(capture.FindTemplate(dark, {100, 0, 299, 79}, 0, centre));
  EXPECT_EQ(centre, (ImagePoint{123, 33}));

  // Past the window but on the screen a region reads black, as a crop of the
  // capture gives it.
  capture.SetScreen({-500, -500, 500, 500});
  EXPECT_EQ(capture.CountColor(kBlack, {300, 0, 309, 9}, 0), 100);
  // Until the screen is given nothing is on it.
  CapturedImage fresh;
  MakeSolid(fresh.Pixels(), 10, 10, kBlack);
  EXPECT_EQ(fresh.CountColor(kBlack, {0, 0, 9, 9}, 0), 0);
}

}  // namespace
