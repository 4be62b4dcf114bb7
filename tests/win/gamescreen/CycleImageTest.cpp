// The game screen's in-memory reading of the cycle's capture gives what the
// bitmap primitives give for the same regions, at the capture's edges too,
// and nothing beyond the screen's edge.
#include <windows.h>

#include <gtest/gtest.h>

#include "res/resource.h"
#include "screen/BitmapPrimitives.h"
#include "screen/CycleImage.h"
#include "screen/ScreenState.h"
#include "tests/win/gamescreen/GamePictures.h"

namespace {

TEST(CycleImage, RegionsReadAsTheBitmapPrimitivesReadThem) {
  ResetScreenState();
  CxImage image;
  MakeSolid(image, 200, 120, MakeColorRef(0x21, 0x21, 0x21));
  PaintPattern(image, 20, 10, 60, 40, 7);
  PaintRect(image, 0, 0, 3, 3, 0);
  CxImage anchor;
  LoadPicture(IDB_ANCHOR, anchor);
  ASSERT_TRUE(anchor.IsValid());
  PastePicture(image, anchor, 150, 90);
  PastePicture(image, anchor, 196, 116);  // cut by the right and bottom edges
  UseAsCapture(image);
  CycleImage cycle;
  const MonitorLayout wholeScreen({{-1000, -1000, 1000, 1000}});
  cycle.Decode(ScreenState.CachedWindowBitmap, wholeScreen);

  const ScreenRegion regions[] = {
      {0, 0, 199, 119}, {-10, -10, 5, 5}, {190, 110, 215, 130}, {30, 20, 30, 20},
      {300, 300, 310, 305}, {140, 80, 170, 110}, {-5, 40, 60, 45},
  };
  const struct {
    COLORREF color;
    int tol;
  } colors[] = {{RGB(0x21, 0x21, 0x21), 0}, {RGB(0, 0, 0), 5}, {RGB(0x80, 0x60, 0x40), 40}};
  for (const ScreenRegion& r : regions) {
    SCOPED_TRACE(testing::Message() << r.left << "," << r.top << "-" << r.right << "," << r.bottom);
    for (const auto& c : colors)
      EXPECT_EQ(cycle.CountColor(c.color, r, c.tol), CountColorInRegion(nullptr, c.color, r, c.tol));
    POINT fromImage{-1, -1}, fromBitmap{-1, -1};
    const bool inImage = cycle.FindPicture(IDB_ANCHOR, r, fromImage);
    EXPECT_EQ(inImage, FindResourceInRegion(nullptr, IDB_ANCHOR, fromBitmap, r, false, false));
    if (inImage) {
      EXPECT_EQ(fromImage.x, fromBitmap.x);
      EXPECT_EQ(fromImage.y, fromBitmap.y);
    }
  }
  // The screen ends at column 99 of the capture: beyond it nothing counts
  // and no picture is found.
  cycle.Decode(ScreenState.CachedWindowBitmap, MonitorLayout({{-1000, -1000, 99, 1000}}));
  EXPECT_EQ(cycle.CountColor(RGB(0, 0, 0), {90, 0, 250, 130}, 5),
            CountColorInRegion(nullptr, RGB(0, 0, 0), {90, 0, 99, 130}, 5));
  POINT anchorAt{};
  EXPECT_FALSE(cycle.FindPicture(IDB_ANCHOR, {140, 80, 170, 110}, anchorAt));

  // With no capture there are no pixels to count.
  ScreenState.CachedWindowBitmap.DeleteObject();
  cycle.Decode(ScreenState.CachedWindowBitmap, wholeScreen);
  EXPECT_EQ(cycle.CountColor(RGB(0, 0, 0), {0, 0, 9, 9}, 0),
            CountColorInRegion(nullptr, RGB(0, 0, 0), {0, 0, 9, 9}, 0));
  ResetScreenState();
}

}  // namespace
