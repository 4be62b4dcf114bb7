// Every status text can be read whole: drawn in the status slot's own font,
// none is wider than the widest text of the status line's first list, "Use
// default domino style", which the slot shows whole. Measured as Windows
// draws them: only in a face with Arial's metrics, which a Wine without
// Arial stands in for with whatever sans face it has.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

#include "app/StatusTexts.h"
#include "framework/SkinText.h"
#include "platform/Dc.h"
#include "platform/GdiObjects.h"
#include "tests/win/DrawnFamily.h"
#include "tests/win/app/MainDialogHarness.h"

namespace {

// Faces drawn with Arial's advance widths.
const std::set<std::string> kArialMetricFaces = {"Arial", "Liberation Sans", "Arimo"};

// How far right the text's ink reaches, drawn as the slot draws it: the
// last glyph's advance may end past it.
int InkWidth(CDC& dc, const std::string& text) {
  constexpr int kWidth = 300, kHeight = 24;
  CDC canvas;
  CBitmap bitmap;
  if (!canvas.CreateCompatibleDC(nullptr) || !bitmap.CreateBitmap(kWidth, kHeight, 1, 32, nullptr)) return -1;
  const ScopedSelect selectedBitmap(canvas, bitmap.GetSafeHandle());
  const ScopedSelect selectedFont(canvas, ::GetCurrentObject(dc, OBJ_FONT));
  canvas.FillSolidRect({0, 0, kWidth, kHeight}, RGB(0, 0, 0));
  canvas.SetBkMode(TRANSPARENT);
  canvas.SetTextColor(RGB(255, 255, 255));
  RECT r{0, 0, kWidth, kHeight};
  canvas.DrawText(text, &r, kSkinTextFormat);
  for (int x = kWidth - 1; x >= 0; --x)
    for (int y = 0; y < kHeight; ++y)
      if (canvas.GetPixel(x, y) != RGB(0, 0, 0)) return x + 1;
  return 0;
}

// The status slot's width in the main dialog as it opens.
LONG StatusSlotWidth() {
  LONG width = 0;
  MainDialogHarness dialog;
  dialog.whileShown = [&](MainDialogHarness& d) {
    const RECT client = d.GetClientRect();
    const RECT slot = SkinTextRect(0, client.right - client.left, client.bottom - client.top);
    width = slot.right - slot.left;
  };
  dialog.DoModal();
  return width;
}

class StatusTextWidth : public MainDialogTest {};

TEST_F(StatusTextWidth, NoStatusTextIsWiderThanTheWidestOfTheFirstList) {
  CDC dc;
  ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
  // The font the skinned dialog draws its text slots in.
  CFont font;
  ASSERT_TRUE(font.CreateFontIndirect(SkinTextFont(kSkinTextFace, kSkinTextPoints, FALSE, FALSE)));
  const ScopedSelect selected(dc, font.GetSafeHandle());
  const std::string family = DrawnFamily(dc);
  std::printf("\"%s\" is drawn in \"%s\"\n", kSkinTextFace, family.c_str());
  EXPECT_EQ(kArialMetricFaces.count(family), 1u)
      << '"' << kSkinTextFace << "\" is drawn in \"" << family
      << "\", which lacks Arial's metrics: the widths below are not those Windows draws";

  const auto width = [&](const std::string& text) {
    RECT r{0, 0, 0, 0};
    dc.DrawText(text, &r, kSkinTextFormat | DT_CALCRECT);
    return static_cast<int>(r.right - r.left);
  };
  const int reference = width(kUseDefaultStyle);
  ASSERT_GT(reference, width("Use")) << "the font measures nothing";
  const LONG slot = StatusSlotWidth();
  ASSERT_GT(slot, 0);
  std::printf("status slot: %ld px; reference \"%s\": %d px\n", static_cast<long>(slot), kUseDefaultStyle,
              reference);
  // Ours to choose, unlike the others: each is read whole in the slot.
  const std::set<std::string> added = {kGameCovered, kKelvadiOverGame, kWindowInTheWay, kMouseHeldElsewhere,
                                       kPointerNotOnTarget};
  for (const char* text : kStatusTexts) {
    const int w = width(text);
    const int ink = InkWidth(dc, text);
    std::printf("\"%s\": %d px, its ink %d px: %s\n", text, w, ink, ink <= slot ? "whole" : "cut");
    EXPECT_LE(w, reference) << '"' << text << "\" is " << w << " px wide";
    if (added.count(text)) {
      EXPECT_GT(ink, 0) << '"' << text << "\" drew nothing";
      EXPECT_LE(ink, slot) << '"' << text << "\" is cut: its ink is " << ink << " px wide";
    }
  }
}

}  // namespace
