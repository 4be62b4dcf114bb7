// Every status text can be read whole: drawn in the status slot's own font,
// none is wider than the widest text of the status line's first list, "Use
// default domino style", which the slot shows whole.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "app/StatusTexts.h"
#include "framework/SkinText.h"
#include "platform/Dc.h"
#include "platform/GdiObjects.h"

namespace {

TEST(StatusTextWidth, NoStatusTextIsWiderThanTheWidestOfTheFirstList) {
  CDC dc;
  ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
  // The font the skinned dialog draws its text slots in.
  CFont font;
  ASSERT_TRUE(font.CreateFontIndirect(SkinTextFont(kSkinTextFace, kSkinTextPoints, FALSE, FALSE)));
  const ScopedSelect selected(dc, font.GetSafeHandle());
  const auto width = [&](const std::string& text) {
    RECT r{0, 0, 0, 0};
    dc.DrawText(text, &r, kSkinTextFormat | DT_CALCRECT);
    return static_cast<int>(r.right - r.left);
  };
  const int reference = width(kUseDefaultStyle);
  ASSERT_GT(reference, width("Use")) << "the font measures nothing";
  std::printf("reference \"%s\": %d px\n", kUseDefaultStyle, reference);
  for (const char* text : kStatusTexts) {
    const int w = width(text);
    std::printf("\"%s\": %d px\n", text, w);
    EXPECT_LE(w, reference) << '"' << text << "\" is " << w << " px wide";
  }
}

}  // namespace
