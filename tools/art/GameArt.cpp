// The game's anchor, banner, markers, buttons and panels as the program
// recognises them. Each picture is a small pattern of colours that nothing
// else in the game shows, so that it matches only where it is painted.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "res/resource.h"
#include "tools/art/GameArt.h"
#include "tools/art/GamePalette.h"

namespace {

// A rounded button of the game with a caption in the 5 x 7 font.
Canvas Button(int width, int height, Rgb fill, Rgb border, Rgb ink, const std::string& caption, bool bold) {
  Canvas c(width, height, border);
  c.Fill(1, 1, width - 2, height - 2, fill);
  c.Fill(1, height - 2, width - 2, 1, Blend(fill, border, 0.5));
  c.Set(0, 0, Blend(border, fill, 0.5)), c.Set(width - 1, 0, Blend(border, fill, 0.5));
  c.Set(0, height - 1, Blend(border, fill, 0.5)), c.Set(width - 1, height - 1, Blend(border, fill, 0.5));
  const int textWidth = Canvas::TextWidth(caption, bold);
  c.Text((width - textWidth) / 2, (height - 7) / 2, caption, ink, bold);
  return c;
}

// The anchor: a jewel of four rings on a dark square.
Canvas Anchor() {
  constexpr Rgb rings[] = {0xD02030, 0xF0E8C8, 0xE8B830, 0x5A2A08, 0x10204A};
  Canvas c(9, 9);
  for (int y = 0; y < 9; ++y) {
    for (int x = 0; x < 9; ++x) c.Set(x, y, rings[std::min(4, (std::abs(x - 4) + std::abs(y - 4) + 1) / 2)]);
  }
  return c;
}

Canvas TurnMarker() {
  Canvas c(23, 6);
  c.Gradient(0, 0, 23, 6, 0x58E070, 0x1A8A2A);
  for (int i = 0; i < 3; ++i) c.Fill(8 + 2 * i, i, 2, 6 - 2 * i, 0x0C3A12);
  c.Fill(2, 2, 5, 2, 0xF4FAE0);
  return c;
}

// The end-of-game panel's title and the win panel.
Canvas GameOverTitle() {
  Canvas c = Button(43, 15, 0x801828, 0xE8B830, 0xF0D060, "RESULT", false);
  c.Fill(2, 12, 39, 1, 0x4A0C14);
  return c;
}

Canvas WinPanel() {
  Canvas c(30, 8, 0xE8B830);
  c.Fill(0, 7, 30, 1, 0x9A6A10);
  c.Text(6, 0, "WIN", 0x402000, false);
  c.Set(2, 3, 0xB02020), c.Set(27, 3, 0xB02020);
  return c;
}

// The empty centre of the board: a four-pointed star, square, wide or tall,
// each form on its own ground so that none is found inside another.
Canvas CentreMark(int width, int height, Rgb ground) {
  Canvas c(width, height, ground);
  const int cx = width / 2, cy = height / 2;
  c.Fill(cx - 1, 0, 2, height, 0x30D8C8);
  c.Fill(0, cy - 1, width, 2, 0x30D8C8);
  c.Fill(cx - 1, cy - 1, 2, 2, 0xF0F060);
  return c;
}

// The lead mark: a pink arrow pointing left at the side tile.
Canvas LeadMark() {
  Canvas c(20, 8, 0x3A0A28);
  for (int x = 0; x < 4; ++x) c.Fill(x, 3 - x, 1, 2 + 2 * x, 0xF050A0);
  c.Fill(4, 2, 15, 4, 0xF050A0);
  c.Fill(5, 3, 13, 2, 0xFFB0D8);
  return c;
}

}  // namespace

Canvas DrawBannerCap() {
  // A checkerboard of two colours far apart on every channel, between gold
  // rows: any zoom of it blends the squares, and nothing else in the game
  // alternates like this.
  Canvas c(7, 25);
  for (int y = 0; y < 25; ++y) {
    for (int x = 0; x < 7; ++x) c.Set(x, y, (x + y) % 2 ? 0xC8308C : 0x30C8D0);
  }
  c.Fill(0, 0, 7, 1, 0xD8A830);
  c.Fill(0, 24, 7, 1, 0xD8A830);
  return c;
}

const std::vector<int>& RecognitionIds() {
  static const std::vector<int> ids = [] {
    std::vector<int> all = {IDB_ANCHOR, IDB_BANNER3, IDB_BANNER2, IDB_BANNER1, IDB_TURN_MARKER, IDB_GAME_BUTTON_A,
                            IDB_GAME_BUTTON_B, IDB_GAME_BUTTON_C, IDB_GAME_OVER, IDB_WIN_PANEL, IDB_CENTRE_EMPTY1,
                            IDB_CENTRE_EMPTY2, IDB_CENTRE_EMPTY3, IDB_LEAD_MARK, IDB_ANSWER_PLAY_AGAIN,
                            IDB_ANSWER_WAITING, IDB_ANSWER_JOIN_ALLOW, IDB_ANSWER_JOIN_DENY, IDB_ANSWER_PLAY_ROBOT,
                            IDB_ANSWER_WAIT, IDB_ANSWER_WARNING, IDB_ANSWER_EXTEND, IDB_ANSWER_NO_EXTEND,
                            IDB_DROP_MARK_DOWN, IDB_DROP_MARK_UP, IDB_DROP_MARK_RIGHT, IDB_DROP_MARK_LEFT,
                            IDB_OUTLINE_A1, IDB_OUTLINE_A2, IDB_OUTLINE_B1, IDB_OUTLINE_B2, IDB_OUTLINE_C1,
                            IDB_OUTLINE_C2, IDB_OUTLINE_D1, IDB_OUTLINE_D2};
    for (int d = 0; d <= 9; ++d) all.push_back(LargeDigitId(d)), all.push_back(SmallDigitId(d));
    std::sort(all.begin(), all.end());
    return all;
  }();
  return ids;
}

Canvas DrawRecognition(int id) {
  for (int d = 0; d <= 9; ++d) {
    if (id == LargeDigitId(d)) return DrawLargeDigit(d);
    if (id == SmallDigitId(d)) return DrawSmallDigit(d);
  }
  const Canvas cap = DrawBannerCap();
  auto crop = [&](int x, int y, int w, int h) {
    Canvas part(w, h);
    for (int row = 0; row < h; ++row) {
      for (int col = 0; col < w; ++col) part.Set(col, row, cap.At(x + col, y + row));
    }
    return part;
  };
  switch (id) {
    case IDB_ANCHOR: return Anchor();
    case IDB_BANNER3: return cap;
    case IDB_BANNER2: return crop(0, 0, 6, 25);
    case IDB_BANNER1: return crop(0, 1, 7, 23);
    case IDB_TURN_MARKER: return TurnMarker();
    case IDB_GAME_BUTTON_A: return Button(23, 11, 0x2C60C8, 0x0C2050, 0xF0F4FA, "OK", true);
    case IDB_GAME_BUTTON_B: return Button(17, 11, 0xD87018, 0x603008, 0xFFF0D0, "GO", false);
    case IDB_GAME_BUTTON_C: return Button(23, 14, 0x28A050, 0x0C4020, 0xF0FFE8, "NEW", false);
    case IDB_GAME_OVER: return GameOverTitle();
    case IDB_WIN_PANEL: return WinPanel();
    case IDB_CENTRE_EMPTY1: return CentreMark(6, 6, 0x0E4A6A);
    case IDB_CENTRE_EMPTY2: return CentreMark(10, 6, 0x4A0E6A);
    case IDB_CENTRE_EMPTY3: return CentreMark(6, 10, 0x6A4A0E);
    case IDB_LEAD_MARK: return LeadMark();
    case IDB_ANSWER_PLAY_AGAIN: return Button(19, 9, 0x2E9A48, 0x0E3A18, 0xF4FFF0, "YES", false);
    case IDB_ANSWER_WAITING: return Button(20, 11, 0x3A6AB8, 0x10244A, 0xF0F4FA, "OK", false);
    case IDB_ANSWER_JOIN_ALLOW: return Button(21, 11, 0x3AA858, 0x104A20, 0xF4FFF0, "YES", false);
    case IDB_ANSWER_JOIN_DENY: return Button(17, 12, 0xC03A30, 0x4A1010, 0xFFF0F0, "NO", false);
    case IDB_ANSWER_PLAY_ROBOT: return Button(42, 11, 0x7A48B8, 0x2A1048, 0xF8F0FF, "ROBOT", false);
    case IDB_ANSWER_WAIT: return Button(26, 11, 0x5A7088, 0x1C2A38, 0xF0F4F8, "WAIT", false);
    case IDB_ANSWER_WARNING: return Button(18, 11, 0xE08828, 0x5A3008, 0x2A1400, "OK", false);
    case IDB_ANSWER_EXTEND: return Button(26, 13, 0x28A0A0, 0x0C3A3A, 0xF0FFFF, "MORE", false);
    case IDB_ANSWER_NO_EXTEND: return Button(37, 15, 0x9A2838, 0x3A0C14, 0xFFF0F0, "NO", true);
    default: break;
  }
  if (Canvas mark = DrawSmallDropMark(id); mark.width) return mark;
  return DrawTileOutline(id);
}
