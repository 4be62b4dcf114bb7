// The drop marks of the play zone as the drop checks match them: black and
// white masks, white where the game paints its mark colours.
#include <string>

#include "res/resource.h"
#include "tools/art/GameArt.h"
#include "tools/art/GamePalette.h"

namespace {

Canvas FromRows(std::initializer_list<const char*> rows) {
  const int width = static_cast<int>(std::char_traits<char>::length(*rows.begin()));
  Canvas canvas(width, static_cast<int>(rows.size()), game_palette::kBlack);
  int y = 0;
  for (const char* row : rows) {
    for (int x = 0; x < width; ++x) {
      if (row[x] == 'W') canvas.Set(x, y, kWhite);
    }
    ++y;
  }
  return canvas;
}

// One rounded short end of a tile's outline, a white line one pixel thick:
// the end's edge across the picture's first row, its two rounded corners, and
// the tile's long sides down to the last row. Drawn upright; the other ends
// are this picture turned.
Canvas UprightEnd(int width, int height) {
  Canvas canvas(width, height, game_palette::kBlack);
  canvas.Fill(3, 0, width - 6, 1, kWhite);
  for (int side : {0, width - 1}) canvas.Fill(side, 3, 1, height - 3, kWhite);
  canvas.Set(2, 0, kWhite), canvas.Set(1, 1, kWhite), canvas.Set(0, 2, kWhite);
  canvas.Set(width - 3, 0, kWhite), canvas.Set(width - 2, 1, kWhite), canvas.Set(width - 1, 2, kWhite);
  return canvas;
}

// Turned upside down (bottom end), or a quarter turn so that the end faces
// left or right.
Canvas Flipped(const Canvas& c) {
  Canvas out(c.width, c.height);
  for (int y = 0; y < c.height; ++y) {
    for (int x = 0; x < c.width; ++x) out.Set(x, c.height - 1 - y, c.At(x, y));
  }
  return out;
}

Canvas FacingLeft(const Canvas& c) {
  Canvas out(c.height, c.width);
  for (int y = 0; y < c.height; ++y) {
    for (int x = 0; x < c.width; ++x) out.Set(y, x, c.At(x, y));
  }
  return out;
}

Canvas FacingRight(const Canvas& c) {
  Canvas out(c.height, c.width);
  for (int y = 0; y < c.height; ++y) {
    for (int x = 0; x < c.width; ++x) out.Set(c.height - 1 - y, x, c.At(x, y));
  }
  return out;
}

}  // namespace

Canvas DrawSmallDropMark(int id) {
  switch (id) {
    case IDB_DROP_MARK_DOWN: return FromRows({"WWW", "WWW", "BWB", "BWB"});
    case IDB_DROP_MARK_UP: return FromRows({"BWB", "BWB", "WWW", "WWW"});
    case IDB_DROP_MARK_RIGHT: return FromRows({"WWBB", "WWWW", "WWBB"});
    case IDB_DROP_MARK_LEFT: return FromRows({"BBWW", "WWWW", "BBWW"});
    default: return Canvas(0, 0);
  }
}

Canvas DrawTileOutline(int id) {
  switch (id) {
    case IDB_OUTLINE_A1: return UprightEnd(35, 50);                // top end of an upright tile
    case IDB_OUTLINE_B1: return Flipped(UprightEnd(35, 50));       // its bottom end
    case IDB_OUTLINE_C1: return FacingLeft(UprightEnd(35, 50));    // left end of a lying tile, 50 x 35
    case IDB_OUTLINE_D1: return FacingRight(UprightEnd(35, 50));   // its right end
    case IDB_OUTLINE_A2: return FacingLeft(UprightEnd(90, 20));    // left end of a large lying tile, 20 x 90
    case IDB_OUTLINE_B2: return FacingRight(UprightEnd(90, 20));   // its right end
    case IDB_OUTLINE_C2: return UprightEnd(90, 20);                // top end of a large upright tile, 90 x 20
    case IDB_OUTLINE_D2: return Flipped(UprightEnd(90, 20));       // its bottom end
    default: return Canvas(0, 0);
  }
}
