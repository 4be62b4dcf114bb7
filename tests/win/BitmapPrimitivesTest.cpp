// The bitmap primitives on real GDI bitmaps and on real captures of a test
// window in another process.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/Dc.h"
#include "screen/BitmapPrimitives.h"
#include "screen/CxImage.h"
#include "screen/PixelMatching.h"
#include "screen/ScreenState.h"
#include "tests/support/ImageBuilder.h"
#include "tests/win/GdiObjectCount.h"
#include "tests/win/TestWindowProcess.h"
#include "tests/win/WinTestFiles.h"

namespace {

constexpr ColorRef kGrey = MakeColorRef(0x80, 0x80, 0x80);

class BitmapPrimitives : public testing::Test {
 protected:
  void SetUp() override { ResetScreenState(); }
  void TearDown() override { ResetScreenState(); }
};

CBitmap BitmapOf(const CxImage& image) {
  CBitmap bitmap;
  bitmap.Attach(image.MakeBitmap());
  return bitmap;
}

ColorRef PixelOf(HBITMAP bitmap, int x, int y) {
  CxImage image;
  image.CreateFromHBITMAP(bitmap);
  return PixelAt(image, x, y);
}

TEST_F(BitmapPrimitives, ImageSurvivesTheTripThroughABitmap) {
  CxImage image;
  MakeSolid(image, 13, 7, kGrey);  // 13 * 3 bytes: rows are padded
  PaintPattern(image, 2, 1, 9, 5);
  const CBitmap bitmap = BitmapOf(image);
  ASSERT_NE(bitmap.GetSafeHandle(), nullptr);
  EXPECT_EQ(GetBitmapSize(bitmap).cx, 13);
  EXPECT_EQ(GetBitmapSize(bitmap).cy, 7);
  CxImage back;
  ASSERT_TRUE(back.CreateFromHBITMAP(bitmap));
  EXPECT_EQ(back.GetBpp(), 24);
  for (int y = 0; y < 7; ++y)
    for (int x = 0; x < 13; ++x) ASSERT_EQ(PixelAt(back, x, y), PixelAt(image, x, y)) << x << "," << y;

  // A bitmap compatible with the 32-bit screen becomes a 24-bit image.
  HDC screen = GetDC(nullptr);
  CBitmap compatible;
  compatible.CreateCompatibleBitmap(screen, 5, 4);
  ReleaseDC(nullptr, screen);
  ASSERT_TRUE(back.CreateFromHBITMAP(compatible));
  EXPECT_EQ(back.GetBpp(), 24);
  EXPECT_EQ(back.GetWidth(), 5u);

  EXPECT_FALSE(back.CreateFromHBITMAP(nullptr));
  EXPECT_FALSE(back.IsValid());
  EXPECT_EQ(back.MakeBitmap(), nullptr);
}

TEST_F(BitmapPrimitives, CropTakesTheInclusiveRegion) {
  CxImage image;
  MakeSolid(image, 20, 10, kGrey);
  PaintPattern(image, 0, 0, 20, 10);
  const CBitmap source = BitmapOf(image);
  CBitmap crop;
  ASSERT_TRUE(CropBitmap(source, {5, 2, 5, 8}, crop));  // one pixel wide
  EXPECT_EQ(GetBitmapSize(crop).cx, 1);
  EXPECT_EQ(GetBitmapSize(crop).cy, 7);
  EXPECT_EQ(PixelOf(crop, 0, 0), PixelAt(image, 5, 2));
  EXPECT_EQ(PixelOf(crop, 0, 6), PixelAt(image, 5, 8));
  EXPECT_FALSE(CropBitmap(nullptr, {0, 0, 3, 3}, crop));
  EXPECT_EQ(crop.GetSafeHandle(), nullptr);
  EXPECT_FALSE(CropBitmap(source, {5, 5, 4, 4}, crop));  // right before left
}

TEST_F(BitmapPrimitives, SearchesAndCountsOnBitmapsUseTheMatchTolerance) {
  CxImage image, pattern;
  MakeSolid(image, 40, 30, kGrey);
  PaintRect(image, 10, 5, 7, 23, MakeColorRef(100, 150, 200));
  MakeSolid(pattern, 7, 23, MakeColorRef(135, 115, 200));  // red +35, green -35
  const CBitmap haystack = BitmapOf(image), tmpl = BitmapOf(pattern);
  POINT centre{-1, -1};
  EXPECT_FALSE(FindSubImage(haystack, tmpl, centre));
  ScreenState.MatchTolerance = 35;
  ASSERT_TRUE(FindSubImage(haystack, tmpl, centre));
  EXPECT_EQ(centre.x, 13);
  EXPECT_EQ(centre.y, 16);
  EXPECT_FALSE(FindSubImage(haystack, nullptr, centre));  // a missing template
  EXPECT_FALSE(FindResourceInBitmap(haystack, 999, centre));
  EXPECT_EQ(CountColorPixels(haystack, MakeColorRef(100, 150, 200), 0), 7 * 23);
  EXPECT_EQ(CountColorPixels(nullptr, 0, 255), 0);
}

TEST_F(BitmapPrimitives, MaskIntoTheSameHandleReplacesIt) {
  CxImage image;
  MakeSolid(image, 6, 4, kGrey);
  PaintRect(image, 1, 1, 2, 2, MakeColorRef(250, 0, 0));
  CBitmap bitmap = BitmapOf(image);
  const HGDIOBJ old = bitmap.GetSafeHandle();
  const ColorRef white = MakeColorRef(255, 255, 255);
  ASSERT_TRUE(MaskColor(static_cast<HBITMAP>(old), MakeColorRef(255, 0, 0), white, bitmap, 5));
  EXPECT_NE(bitmap.GetSafeHandle(), old);
  EXPECT_EQ(GetObjectType(old), 0u) << "the old bitmap is released";
  EXPECT_EQ(PixelOf(bitmap, 1, 1), MakeColorRef(255, 0, 0));
  EXPECT_EQ(PixelOf(bitmap, 0, 0), white);
  CBitmap none;
  EXPECT_FALSE(MaskColor(bitmap, MakeColorRef(0, 255, 0), white, none, 0));
  EXPECT_EQ(CountColorPixels(none, white, 0), 6 * 4);
}

TEST_F(BitmapPrimitives, CombiningEqualBitmapsGivesBlack) {
  CxImage a, b;
  MakeSolid(a, 8, 8, kGrey);
  PaintPattern(a, 0, 0, 8, 8);
  MakeSolid(b, 8, 8, kGrey);
  PaintPattern(b, 0, 0, 8, 8);
  PaintPixel(b, 3, 4, MakeColorRef(1, 2, 3));
  const CBitmap first = BitmapOf(a), second = BitmapOf(b);
  CBitmap combined;
  ASSERT_TRUE(CombineBitmaps(first, first, combined, 0, 0, 0));
  EXPECT_EQ(CountColorPixels(combined, 0, 0), 64);
  ASSERT_TRUE(CombineBitmaps(first, second, combined, 0, 0, 0));
  EXPECT_EQ(CountColorPixels(combined, 0, 0), 63);
  EXPECT_NE(PixelOf(combined, 3, 4), 0u);
}

TEST_F(BitmapPrimitives, DrawFrameOutlinesTheInclusiveRegion) {
  CxImage image;
  MakeSolid(image, 10, 10, kGrey);
  const CBitmap bitmap = BitmapOf(image);
  {
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    ScopedSelect select(dc, bitmap);
    DrawFrame(dc, {2, 3, 7, 8}, ScreenState.RegionPen);
  }
  const ColorRef green = MakeColorRef(0, 255, 0);
  for (const POINT p : {POINT{2, 3}, POINT{7, 3}, POINT{7, 8}, POINT{2, 8}, POINT{5, 3}})
    EXPECT_EQ(PixelOf(bitmap, p.x, p.y), green) << p.x << "," << p.y;
  EXPECT_EQ(PixelOf(bitmap, 5, 5), kGrey);
  EXPECT_EQ(PixelOf(bitmap, 1, 3), kGrey);
}

// A test window showing a picture; the template is cut from the picture.
class CapturedWindow : public BitmapPrimitives {
 protected:
  void SetUp() override {
    BitmapPrimitives::SetUp();
    MakeSolid(picture_, 60, 40, kGrey);
    PaintPattern(picture_, 0, 0, 60, 40, 5);
    WriteBmpFile(file_.path(), picture_);
    tmplImage_.Create(7, 23, 24);
    for (int y = 0; y < 23; ++y)
      for (int x = 0; x < 7; ++x) PaintPixel(tmplImage_, x, y, PixelAt(picture_, 20 + x, 10 + y));
    tmpl_ = BitmapOf(tmplImage_);
  }

  // Opens the test window with the picture and captures it until the
  // picture shows (the other process paints in its own time); the window,
  // or null, and the template's centre in the capture.
  HWND OpenPictureWindow(const std::string& title, POINT& centre) {
    helper_ = std::make_unique<TestWindowProcess>(
        "--title \"" + title + "\" --color 808080 --rect 400 300 320 240 --bitmap \"" +
        file_.path() + "\"");
    const HWND window = helper_->Window();
    for (int tries = 0; window && tries < 100; ++tries) {
      CaptureWindow(window, ScreenState.CachedWindowBitmap);
      RECT rect{};
      GetWindowRect(window, &rect);
      if (FindTemplateInRegion(window, tmpl_, centre,
                               {0, 0, rect.right - rect.left - 1, rect.bottom - rect.top - 1},
                               false, false))
        return window;
      Sleep(50);
    }
    return nullptr;
  }

  CxImage picture_, tmplImage_;
  CBitmap tmpl_;
  TempFile file_{".bmp"};
  std::unique_ptr<TestWindowProcess> helper_;
};

TEST_F(CapturedWindow, TemplateIsFoundAtItsWindowRelativeCentre) {
  POINT centre{};
  const HWND window = OpenPictureWindow("Kelvadi capture", centre);
  ASSERT_NE(window, nullptr);

  // The picture lies at the client area's corner, inside the window's frame.
  RECT outer{};
  GetWindowRect(window, &outer);
  POINT client{0, 0};
  ClientToScreen(window, &client);
  const POINT origin{client.x - outer.left, client.y - outer.top};
  EXPECT_EQ(centre.x, origin.x + 20 + 3);
  EXPECT_EQ(centre.y, origin.y + 10 + 11);

  RECT clientRect{};
  GetClientRect(window, &clientRect);
  ClientRectToWindow(window, clientRect);
  EXPECT_EQ(clientRect.left, origin.x);
  EXPECT_EQ(clientRect.top, origin.y);

  // The capture holds the window rectangle, one inclusive pixel more each way.
  const SIZE size = GetBitmapSize(ScreenState.CachedWindowBitmap);
  EXPECT_EQ(size.cx, outer.right - outer.left + 1);
  EXPECT_EQ(size.cy, outer.bottom - outer.top + 1);

  // A region that starts inside the window reports the same window point.
  POINT again{};
  ASSERT_TRUE(FindTemplateInRegion(window, tmpl_, again,
                                   {origin.x + 15, origin.y + 5, origin.x + 40, origin.y + 38},
                                   false, false));
  EXPECT_EQ(again.x, centre.x);
  EXPECT_EQ(again.y, centre.y);
  EXPECT_FALSE(FindTemplateInRegion(window, tmpl_, again,
                                    {origin.x + 21, origin.y, origin.x + 59, origin.y + 39}, false,
                                    false));
  const ScreenRegion pictureRegion{origin.x, origin.y, origin.x + 59, origin.y + 39};
  EXPECT_EQ(CountColorInRegion(window, kGrey, pictureRegion, 0),
            CountColorPixels(picture_, kGrey, 0));

  // The cycle's capture stands after the window is gone.
  helper_->End();
  EXPECT_FALSE(IsWindow(window));
  ASSERT_TRUE(FindTemplateInRegion(window, tmpl_, again, pictureRegion, false, false));
  EXPECT_EQ(again.x, centre.x);
  EXPECT_EQ(CountColorInRegion(window, kGrey, pictureRegion, 0),
            CountColorPixels(picture_, kGrey, 0));

  // Capturing the vanished window leaves an empty capture, and reads find nothing.
  CaptureWindow(window, ScreenState.CachedWindowBitmap);
  EXPECT_EQ(ScreenState.CachedWindowBitmap.GetSafeHandle(), nullptr);
  EXPECT_FALSE(FindTemplateInRegion(window, tmpl_, again, pictureRegion, false, false));
  EXPECT_EQ(CountColorInRegion(window, kGrey, pictureRegion, 0), 0);
}

TEST_F(CapturedWindow, DesktopRegionsAreCapturedAfreshInScreenCoordinates) {
  POINT centre{};
  const HWND window = OpenPictureWindow("Kelvadi desktop", centre);
  ASSERT_NE(window, nullptr);
  RECT outer{};
  GetWindowRect(window, &outer);
  const ScreenRegion onScreen{outer.left, outer.top, outer.right - 1, outer.bottom - 1};
  ResetScreenState();  // no cached capture: the desktop does not need one
  POINT found{};
  ASSERT_TRUE(FindTemplateInRegion(GetDesktopWindow(), tmpl_, found, onScreen, false, false));
  EXPECT_EQ(found.x, outer.left + centre.x);
  EXPECT_EQ(found.y, outer.top + centre.y);
  CBitmap shot;
  ASSERT_TRUE(CaptureScreenRect(GetDesktopWindow(), onScreen, shot, false));
  EXPECT_EQ(GetBitmapSize(shot).cx, outer.right - outer.left);
}

// Every bitmap a primitive hands out is released by its holder: a thousand
// read cycles leave the process's GDI object count where it was.
TEST_F(CapturedWindow, AThousandCyclesLeakNoGdiObjects) {
  POINT centre{};
  const HWND window = OpenPictureWindow("Kelvadi leaks", centre);
  ASSERT_NE(window, nullptr);
  const ScreenRegion region{0, 0, 120, 100};

  // With frames, every primitive that can draw one does (on the window or
  // the screen), so the pen and DC paths are counted too.
  const auto cycle = [&](bool frames) {
    CaptureWindow(window, ScreenState.CachedWindowBitmap);
    POINT p{};
    FindTemplateInRegion(window, tmpl_, p, region, frames, frames);
    FindResourceInRegion(window, 999, p, region, frames, frames);
    FindResourceInClient(window, 999, p, frames, frames);
    CountColorInRegion(window, kGrey, region, 3);
    CBitmap part, mask, combined, screen, framed;
    CaptureRegion(window, region, part, frames);
    MaskColor(part, kGrey, 0, mask, 0);
    MaskColor(mask, 0, kGrey, mask, 0);
    CombineBitmaps(part, mask, combined, 0, 0, 0);
    CaptureRegion(GetDesktopWindow(), {500, 400, 540, 440}, screen, frames);
    CaptureScreenRect(window, region, framed, frames);
    FindSubImage(screen, tmpl_, p);
  };
  cycle(false);  // the first cycle makes the pens and caches of the process
  const DWORD before = CountGdiObjects();
  for (int i = 0; i < 1000; ++i) cycle(false);
  // The cycles read the live window to the end: its last capture is held.
  ASSERT_NE(ScreenState.CachedWindowBitmap.GetSafeHandle(), nullptr);
  EXPECT_EQ(CountGdiObjects(), before);

  // The count sees a leak: three bitmaps kept alive are three objects more.
  CxImage small;
  MakeSolid(small, 2, 2, kGrey);
  const CBitmap kept[3] = {BitmapOf(small), BitmapOf(small), BitmapOf(small)};
  EXPECT_EQ(CountGdiObjects(), before + 3);

  // Debug frames, then a window that is gone (every capture and search fails
  // on the way): a few cycles first settle what Wine keeps for the drawing and
  // for the dead window, and the last capture goes; the count must then stay.
  const auto steady = [&](const char* what) {
    cycle(true);
    cycle(true);
    const DWORD settled = CountGdiObjects();
    for (int i = 0; i < 200; ++i) cycle(true);
    EXPECT_EQ(CountGdiObjects(), settled) << what;
  };
  steady("debug frames");
  helper_->End();
  ASSERT_FALSE(IsWindow(window));
  steady("vanished window");
}

// A window at the screen's right edge: its capture (the outer rectangle taken
// inclusively, so one column past the screen) still holds what the screen
// shows, and only what lies past the edge is black.
TEST_F(BitmapPrimitives, ScreenCopyPastTheEdgeKeepsWhatIsOnScreen) {
  const int width = GetSystemMetrics(SM_CXSCREEN);
  TestWindowProcess helper("--title \"Kelvadi edge\" --color FF0000 --rect " +
                           std::to_string(width - 300) + " 300 300 200");
  const HWND window = helper.Window();
  ASSERT_NE(window, nullptr);
  const ColorRef red = MakeColorRef(0xFF, 0, 0);
  CBitmap onScreen, pastEdge;
  long seen = 0;
  for (int tries = 0; tries < 100 && seen < 100 * 50; ++tries, Sleep(20)) {
    ASSERT_TRUE(CaptureScreenRect(GetDesktopWindow(), {width - 200, 380, width - 1, 429}, onScreen, false));
    seen = CountColorPixels(onScreen, red, 0);
  }
  ASSERT_GE(seen, 100 * 50) << "the window shows";
  ASSERT_TRUE(CaptureScreenRect(GetDesktopWindow(), {width - 200, 380, width + 4, 429}, pastEdge, false));
  EXPECT_EQ(GetBitmapSize(pastEdge).cx, 205);
  EXPECT_EQ(CountColorPixels(pastEdge, red, 0), seen);
  for (const int x : {0, 100, 199}) EXPECT_EQ(PixelOf(pastEdge, x, 10), PixelOf(onScreen, x, 10));
  EXPECT_EQ(PixelOf(pastEdge, 200, 10), 0u);

  CaptureWindow(window, ScreenState.CachedWindowBitmap);
  EXPECT_GT(CountColorPixels(ScreenState.CachedWindowBitmap, red, 0), 200 * 100);
}

}  // namespace
