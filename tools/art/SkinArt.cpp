// The main dialog's skin, laid out for its fixed places (client pixels):
// the board display from (11, 11), the statistics texts in rows 190-221,
// the four buttons at (16|120, 237|271), the status strip from row 306. The
// collapsed dialog shows the skin from row 232 down.
#include "tools/art/Art.h"
#include "tools/art/Palette.h"

namespace {

constexpr int kWidth = 227;
constexpr int kHeight = 328;

// A sunken panel: dark top-left edge, light bottom-right edge.
void SunkenPanel(Canvas& skin, int x, int y, int w, int h) {
  skin.Fill(x, y, w, 1, palette::kPanelEdgeDark);
  skin.Fill(x, y, 1, h, palette::kPanelEdgeDark);
  skin.Fill(x, y + h - 1, w, 1, palette::kPanelEdgeLight);
  skin.Fill(x + w - 1, y, 1, h, palette::kPanelEdgeLight);
}

void Felt(Canvas& skin, int x, int y, int w, int h) {
  skin.Gradient(x, y, w, h, palette::kFeltTop, palette::kFeltBottom);
  for (int row = y; row < y + h; ++row) {
    for (int col = x; col < x + w; ++col) {
      if ((col + 2 * row) % 5 == 0) skin.Set(col, row, Blend(skin.At(col, row), 0x000000, 0.12));
    }
  }
  skin.Frame(x + 2, y + 2, w - 4, h - 4, Blend(palette::kFeltTop, 0xFFFFFF, 0.12));
  SunkenPanel(skin, x, y, w, h);
}

void ButtonWell(Canvas& skin, int x, int y) {
  skin.Frame(x - 2, y - 2, 94, 32, Blend(palette::kSkinBottom, 0x000000, 0.5));
  skin.Frame(x - 1, y - 1, 92, 30, palette::kPanelEdgeDark);
}

}  // namespace

Canvas DrawSkin() {
  Canvas skin(kWidth, kHeight);
  skin.Gradient(0, 0, kWidth, kHeight, palette::kSkinTop, palette::kSkinBottom);

  Felt(skin, 8, 8, 212, 178);

  skin.Fill(8, 187, 212, 37, palette::kTextPanel);
  SunkenPanel(skin, 8, 187, 212, 37);
  skin.Fill(110, 189, 1, 15, palette::kPanelEdgeLight);

  // Separator; also the top edge of the collapsed dialog.
  skin.Fill(0, 232, kWidth, 1, palette::kPanelEdgeDark);
  skin.Fill(0, 233, kWidth, 1, Blend(palette::kPanelEdgeLight, palette::kSkinTop, 0.4));
  skin.Fill(0, 234, kWidth, 1, palette::kAccent);
  skin.Fill(0, 235, kWidth, 1, Blend(palette::kAccent, palette::kSkinBottom, 0.6));
  for (int x : {16, 120}) {
    for (int y : {237, 271}) ButtonWell(skin, x, y);
  }

  skin.Fill(0, 305, kWidth, 1, palette::kPanelEdgeLight);
  skin.Fill(0, 306, kWidth, kHeight - 306, palette::kStatusStrip);
  skin.Fill(162, 308, 1, 18, palette::kPanelEdgeLight);
  return skin;
}
