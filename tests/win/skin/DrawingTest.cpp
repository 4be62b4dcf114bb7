// Transparent pictures and buffered painting, checked on real GDI pixels.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "framework/BufferDC.h"
#include "framework/TransBmp.h"
#include "platform/Wnd.h"
#include "screen/InputPrimitives.h"
#include "tests/win/GdiObjectCount.h"
#include "tests/win/PumpUntil.h"
#include "tests/win/skin/PixelReading.h"

namespace {

constexpr Rgb kBackground = 0x336699;

// A 32-bit DIB of the given pixels (row by row, 0xRRGGBB).
HBITMAP MakeBitmap(int w, int h, const std::vector<Rgb>& pixels) {
  BITMAPINFO info{};
  info.bmiHeader = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), w, -h, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HBITMAP bitmap = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  std::copy(pixels.begin(), pixels.end(), static_cast<DWORD*>(bits));
  return bitmap;
}

// A memory DC holding a destination picture filled with the background.
class Destination {
 public:
  Destination(int w, int h) : bitmap_(MakeBitmap(w, h, std::vector<Rgb>(static_cast<size_t>(w * h), kBackground))) {
    dc_.CreateCompatibleDC(nullptr);
    old_ = dc_.SelectObject(bitmap_);
  }
  ~Destination() {
    dc_.SelectObject(old_);
    ::DeleteObject(bitmap_);
  }
  CDC& dc() { return dc_; }
  Rgb At(int x, int y) const { return FromColorRef(dc_.GetPixel(x, y)); }

 private:
  HBITMAP bitmap_;
  CDC dc_;
  HGDIOBJ old_ = nullptr;
};

struct PixelCase {
  const char* name;
  Rgb picture;
  bool drawn;
};

class TransparentPixel : public ::testing::TestWithParam<PixelCase> {};

TEST_P(TransparentPixel, OnlyExactlyWhiteIsLeftOut) {
  const PixelCase& c = GetParam();
  CTransBmp picture;
  picture.Attach(MakeBitmap(3, 2, std::vector<Rgb>(6, c.picture)));
  Destination destination(8, 8);
  picture.DrawTransparent(&destination.dc(), 2, 3);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      const bool inside = x >= 2 && x < 5 && y >= 3 && y < 5;
      const Rgb expected = inside && c.drawn ? c.picture : kBackground;
      ASSERT_EQ(destination.At(x, y), expected) << "at " << x << ", " << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Colours, TransparentPixel,
    ::testing::Values(PixelCase{"White", 0xFFFFFF, false}, PixelCase{"RedOneStepBelowWhite", 0xFEFFFF, true},
                      PixelCase{"GreenOneStepBelowWhite", 0xFFFEFF, true},
                      PixelCase{"BlueOneStepBelowWhite", 0xFFFFFE, true}, PixelCase{"Black", 0x000000, true},
                      PixelCase{"Red", 0xFF0000, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TransBmp, MixedPictureKeepsTheDestinationUnderItsWhitePixels) {
  CTransBmp picture;
  picture.Attach(MakeBitmap(2, 2, {0xFFFFFF, 0x102030, 0xFEFEFE, 0xFFFFFF}));
  EXPECT_EQ(picture.GetSize().cx, 2);
  EXPECT_EQ(picture.GetSize().cy, 2);
  Destination destination(4, 4);
  picture.DrawTransparent(destination.dc().GetSafeHdc(), 1, 1);
  EXPECT_EQ(destination.At(1, 1), kBackground);
  EXPECT_EQ(destination.At(2, 1), 0x102030u);
  EXPECT_EQ(destination.At(1, 2), 0xFEFEFEu);
  EXPECT_EQ(destination.At(2, 2), kBackground);
}

TEST(TransBmp, PartlyOutsideIsClippedAndNothingIsDrawnWithoutAContext) {
  CTransBmp picture;
  picture.Attach(MakeBitmap(3, 3, std::vector<Rgb>(9, 0x00FF00)));
  Destination destination(4, 4);
  picture.DrawTransparent(&destination.dc(), -2, 2);
  EXPECT_EQ(destination.At(0, 2), 0x00FF00u);
  EXPECT_EQ(destination.At(1, 2), kBackground);
  EXPECT_EQ(destination.At(0, 1), kBackground);
  picture.DrawTransparent(static_cast<CDC*>(nullptr), 0, 0);
  CTransBmp empty;
  empty.DrawTransparent(&destination.dc(), 0, 0);
  EXPECT_EQ(destination.At(3, 0), kBackground);
}

TEST(TransBmp, DrawingManyTimesKeepsNoGdiObjects) {
  CTransBmp picture;
  picture.Attach(MakeBitmap(5, 4, std::vector<Rgb>(20, 0x00FF00)));
  Destination destination(16, 16);
  picture.DrawTransparent(&destination.dc(), 1, 1);
  const DWORD before = CountGdiObjects();
  for (int i = 0; i < 200; ++i) picture.DrawTransparent(&destination.dc(), i % 12, i % 13);
  EXPECT_EQ(CountGdiObjects(), before);
}

// A top-level window painted through CBufferDC; the test looks at the
// screen in the middle of the paint.
class BufferedWindow : public CWnd {
 public:
  Rgb colour = 0x0000FF;
  std::function<void()> midPaint;

 protected:
  void OnPaint() override {
    CBufferDC dc(this);
    const RECT client = GetClientRect();
    dc.FillSolidRect(client, RGB((colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF));
    if (midPaint) midPaint();
  }
  BOOL OnEraseBkgnd(HDC) override { return TRUE; }
};

Rgb CentreOnScreen(HWND hwnd) {
  // The window's pixels reach the X screen a moment after its paint.
  PumpUntil([hwnd] { return ScreenShowsClient(hwnd); });
  RECT rect{};
  ::GetClientRect(hwnd, &rect);
  POINT centre{rect.right / 2, rect.bottom / 2};
  ::ClientToScreen(hwnd, &centre);
  return CaptureScreen(RECT{centre.x, centre.y, centre.x + 1, centre.y + 1}).At(0, 0);
}

// The window's own pixel, read through a DC of the window.
Rgb CentreOfWindow(HWND hwnd) {
  RECT rect{};
  ::GetClientRect(hwnd, &rect);
  HDC dc = ::GetDC(hwnd);
  const Rgb pixel = FromColorRef(::GetPixel(dc, rect.right / 2, rect.bottom / 2));
  ::ReleaseDC(hwnd, dc);
  return pixel;
}

TEST(BufferDC, PaintReachesTheWindowOnlyWhenItEnds) {
  HWND hwnd = ::CreateWindowExA(0, "STATIC", "buffered", WS_POPUP | WS_VISIBLE, 360, 240, 200, 120, nullptr,
                                nullptr, ::GetModuleHandleA(nullptr), nullptr);
  ASSERT_NE(hwnd, nullptr);
  BufferedWindow window;
  ASSERT_TRUE(window.SubclassWindow(hwnd));
  window.Invalidate(FALSE);
  window.UpdateWindow();
  ASSERT_EQ(CentreOnScreen(hwnd), 0x0000FFu);

  Rgb seenMidPaint = 0;
  window.colour = 0xFF0000;
  window.midPaint = [&] { seenMidPaint = CentreOfWindow(hwnd); };
  window.Invalidate(FALSE);
  window.UpdateWindow();
  EXPECT_EQ(seenMidPaint, 0x0000FFu) << "nothing reaches the window before the paint ends";
  EXPECT_EQ(CentreOfWindow(hwnd), 0xFF0000u);
  EXPECT_EQ(CentreOnScreen(hwnd), 0xFF0000u);

  window.midPaint = nullptr;
  const DWORD before = CountGdiObjects();
  for (int i = 0; i < 50; ++i) {
    window.Invalidate(FALSE);
    window.UpdateWindow();
  }
  EXPECT_EQ(CountGdiObjects(), before) << "every paint gives its DC and bitmap back";
  ::DestroyWindow(hwnd);
  EXPECT_EQ(window.m_hWnd, nullptr);
}

}  // namespace
