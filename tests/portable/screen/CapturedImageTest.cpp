// A capture of a window partly past the screen's edge: what lies beyond the
// edge passes no colour test, the banner's dark and orange checks
// included, and holds no picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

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
  capture.SetScreen(MonitorLayout({{-500, -500, screenRight, 500}}));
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
  capture.SetScreen(MonitorLayout({{-500, -500, 500, 500}}));
  EXPECT_EQ(capture.CountColor(kBlack, {300, 0, 309, 9}, 0), 100);
  // Until the screen is given nothing is on it.
  CapturedImage fresh;
  MakeSolid(fresh.Pixels(), 10, 10, kBlack);
  EXPECT_EQ(fresh.CountColor(kBlack, {0, 0, 9, 9}, 0), 0);
}

// A 120 x 60 capture of felt under layouts of monitors (in the capture's
// coordinates) that leave parts of it on no monitor.
const MonitorLayout kWhole({{0, 0, 119, 59}});
// Monitors of different heights: right of column 59 nothing below row 29.
const MonitorLayout kTaller({{-100, 0, 59, 59}, {60, 0, 300, 29}});
// A monitor left of and above the primary: left of column 60 rows -30 to
// 25, right of it rows 20 on.
const MonitorLayout kLeftAbove({{60, 20, 400, 400}, {-100, -30, 59, 25}});
// Two monitors with a gap between them, columns 50 to 69.
const MonitorLayout kApart({{-100, 0, 49, 59}, {70, 0, 300, 59}});

TEST(CapturedImage, OnlyPixelsOnAMonitorCount) {
  const struct {
    const char* name;
    const MonitorLayout& screen;
    long felt;
  } rows[] = {
      {"one monitor", kWhole, 120 * 60},
      {"different heights", kTaller, 60 * 60 + 60 * 30},
      {"left of and above", kLeftAbove, 60 * 26 + 60 * 40},
      {"no monitor", MonitorLayout(), 0},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    CapturedImage capture;
    MakeSolid(capture.Pixels(), 120, 60, kFelt);
    capture.SetScreen(r.screen);
    EXPECT_EQ(capture.CountColor(kFelt, {0, 0, 119, 59}, 0), r.felt);
    EXPECT_EQ(capture.CountColor(kFelt, {-50, -50, 200, 200}, 0), r.felt);
    EXPECT_EQ(capture.CountColor(kBlack, {0, 0, 119, 59}, 0), 0);
  }
}

TEST(CapturedImage, APictureIsFoundOnlyWhereTheMonitorsShowAllOfIt) {
  const struct {
    const char* name;
    const MonitorLayout& screen;
    std::vector<ImagePoint> squares;  // top-left corners of 6 x 6 black squares
    bool found;
    ImagePoint centre;
  } rows[] = {
      {"one monitor", kWhole, {{30, 40}}, true, {33, 43}},
      {"across the seam, where both show it", kTaller, {{57, 24}}, true, {60, 27}},
      {"across the seam, one row below the shorter", kTaller, {{57, 25}}, false, {}},
      {"on the taller, below the shorter's bottom", kTaller, {{10, 50}}, true, {13, 53}},
      {"below the shorter's bottom", kTaller, {{80, 40}}, false, {}},
      // The left monitor is searched first; the right one's square comes
      // first row by row.
      {"the first of two on monitors set apart", kApart, {{10, 30}, {80, 5}}, true, {83, 8}},
      {"across the gap between monitors set apart", kApart, {{47, 10}}, false, {}},
      {"across the seam, in the rows both show", kLeftAbove, {{57, 20}}, true, {60, 23}},
      {"across the seam, one row below the left monitor", kLeftAbove, {{57, 21}}, false, {}},
      {"above the primary", kLeftAbove, {{80, 5}}, false, {}},
      {"below the left monitor", kLeftAbove, {{20, 40}}, false, {}},
  };
  CxImage square;
  MakeSolid(square, 6, 6, kBlack);
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    CapturedImage capture;
    MakeSolid(capture.Pixels(), 120, 60, kFelt);
    for (const ImagePoint p : r.squares) PaintRect(capture.Pixels(), p.x, p.y, 6, 6, kBlack);
    capture.SetScreen(r.screen);
    ImagePoint centre{-1, -1};
    ASSERT_EQ(capture.FindTemplate(square, {0, 0, 119, 59}, 0, centre), r.found);
    if (r.found) {
      EXPECT_EQ(centre, r.centre);
    }
    // Seen whole, each square is there: only the monitors hide it.
    capture.SetScreen(MonitorLayout({{0, 0, 119, 59}}));
    EXPECT_TRUE(capture.FindTemplate(square, {0, 0, 119, 59}, 0, centre));
  }
}

}  // namespace
