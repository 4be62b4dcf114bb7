// Icons: white pixels become the transparent part of the icon.
#include "tools/art/Art.h"
#include "tools/art/Palette.h"

Canvas DrawProgramIcon(int size) {
  // A double five on a felt square.
  Canvas icon(size, size);
  icon.RoundedFill(0, 0, size, size, palette::kFeltBottom);
  icon.RoundedFrame(0, 0, size, size, palette::kCrossEdge);
  const int tileW = size * 7 / 16, tileH = size - 4;
  const int x = (size - tileW) / 2, y = 2;
  icon.RoundedFill(x, y, tileW, tileH, palette::kTileEdge);
  icon.Fill(x + 1, y + 1, tileW - 2, tileH - 2, palette::kIvory);
  icon.Fill(x + 2, y + tileH / 2, tileW - 4, 1, palette::kDivider);
  const int pipSize = tileW - 4;
  DrawPips(icon, x + 2, y + 1 + (tileH / 2 - 1 - pipSize) / 2, pipSize, 5, palette::kPip);
  DrawPips(icon, x + 2, y + tileH / 2 + 1 + (tileH / 2 - 2 - pipSize) / 2, pipSize, 5, palette::kPip);
  return icon;
}

Canvas DrawPlayIcon() {
  Canvas icon(16, 16);
  // A right-pointing triangle from column 4 to 13, rows 2 to 13.
  for (int y = 2; y <= 13; ++y) {
    const double fromMiddle = y < 8 ? 7.5 - y : y - 7.5;
    const int reach = static_cast<int>(10.0 * (1.0 - (fromMiddle - 0.5) / 6.0));
    icon.Fill(4, y, reach, 1, 0x1E8A3C);
    icon.Set(4 + reach - 1, y, 0x0E4A1E);
  }
  icon.Line(4, 2, 4, 13, 0x0E4A1E);
  return icon;
}

Canvas DrawBrowseIcon() {
  Canvas icon(16, 16);
  icon.Fill(1, 3, 6, 2, 0xB08020);
  icon.Fill(1, 5, 14, 9, 0xE8B840);
  icon.Frame(1, 5, 14, 9, 0x7A5410);
  icon.Fill(2, 7, 12, 1, 0xF8D878);
  return icon;
}
