#pragma once
// Reads a painted game window by the program's reading rules, written out
// here with the portable pixel primitives and the rules' own colours,
// rectangles and tolerances. It proves the simulated game's drawing against
// those rules without the program's readers: whatever this reads must be the
// simulator's truth.
#include <cstdint>
#include <string>
#include <utility>

#include "res/resource.h"
#include "screen/CxImage.h"
#include "screen/PixelMatching.h"
#include "screen/ScreenString.h"
#include "tools/art/GameArt.h"
#include "tools/gamesim/SceneRenderer.h"

namespace gamesim_test {

using gamesim::Point;

// The canvas pixels of an inclusive rectangle as a 24-bit image (black
// outside the canvas).
inline void ToImage(const Canvas& c, int left, int top, int right, int bottom, CxImage& image) {
  const int w = right - left + 1, h = bottom - top + 1;
  image.Create(static_cast<std::uint32_t>(w), static_cast<std::uint32_t>(h), 24);
  for (int y = 0; y < h; ++y) {
    std::uint8_t* row = image.GetBits(static_cast<std::uint32_t>(h - 1 - y));
    for (int x = 0; x < w; ++x) {
      const int cx = left + x, cy = top + y;
      const Rgb p = cx >= 0 && cy >= 0 && cx < c.width && cy < c.height ? c.At(cx, cy) : 0;
      row[3 * x] = p & 0xFF, row[3 * x + 1] = (p >> 8) & 0xFF, row[3 * x + 2] = (p >> 16) & 0xFF;
    }
  }
}

inline void PictureImage(int id, CxImage& image) {
  const Canvas p = DrawRecognition(id);
  ToImage(p, 0, 0, p.width - 1, p.height - 1, image);
}

struct DropCheck {
  int dx = 0, dy = 0;
  friend bool operator==(DropCheck, DropCheck) = default;
};

class RuleReader {
 public:
  explicit RuleReader(const Canvas& window) : w_(window) {}

  // The whole window as an image, made on first use.
  const CxImage& Whole() const {
    if (!whole_.IsValid()) ToImage(w_, 0, 0, w_.width - 1, w_.height - 1, whole_);
    return whole_;
  }

  long Count(int l, int t, int r, int b, ColorRef colour, int tol) const {
    CxImage image;
    ToImage(w_, l, t, r, b, image);
    return CountColorPixels(image, colour, tol);
  }

  // The centre of the first match of the picture in the rectangle, in window pixels.
  bool Find(int id, int l, int t, int r, int b, int tol, Point* at = nullptr) const {
    CxImage region, picture;
    const bool whole = l == 0 && t == 0 && r == w_.width - 1 && b == w_.height - 1;
    if (!whole) ToImage(w_, l, t, r, b, region);
    PictureImage(id, picture);
    ImagePoint centre;
    if (!FindSubImage(whole ? Whole() : region, picture, tol, centre)) return false;
    if (at) *at = {l + centre.x, t + centre.y};
    return true;
  }

  // The anchor as the location finds it over the whole window: the first
  // banner template found (tolerance 35) when both banner checks pass there,
  // else the plain anchor picture, exactly.
  bool Locate(Point& anchor, bool* viaBanner = nullptr) const {
    const int r = w_.width - 1, b = w_.height - 1;
    if (viaBanner) *viaBanner = false;
    Point m;
    for (int id : {IDB_BANNER1, IDB_BANNER2, IDB_BANNER3}) {
      if (!Find(id, 0, 0, r, b, 35, &m)) continue;
      if (BannerChecksPass(m)) {
        anchor = m;
        if (viaBanner) *viaBanner = true;
        return true;
      }
      break;
    }
    return Find(IDB_ANCHOR, 0, 0, r, b, 0, &anchor);
  }

  bool BannerChecksPass(Point m) const {
    const bool dark = Count(m.x + 35, m.y - 8, m.x + 140, m.y + 10, 0x212121, 5) >= 50 ||
                      Count(m.x + 35, m.y - 8, m.x + 140, m.y + 10, 0x000000, 5) >= 50;
    const bool orange = Count(m.x + 20, m.y + 12, m.x + 30, m.y + 28, 0x0096FF, 35) >= 10 ||
                        Count(m.x + 20, m.y - 23, m.x + 30, m.y - 7, 0x0096FF, 35) >= 10;
    return dark && orange;
  }

  // The banner as the play-again test looks for it around the anchor.
  bool BannerShown(Point a) const {
    Point m;
    for (int id : {IDB_BANNER1, IDB_BANNER2, IDB_BANNER3}) {
      if (Find(id, a.x - 82, a.y - 66, a.x + 216, a.y + 86, 35, &m)) return BannerChecksPass(m);
    }
    return false;
  }

  bool IsTileAt(int x, int y, int tol) const { return Count(x - 2, y - 3, x + 2, y + 3, 0x7198A1, tol) > 2; }

  static char PipCountToChar(int n) { return n >= 0 && n <= 6 ? static_cast<char>('0' + n) : '.'; }

  // A cell is marked when any of its pixels is not within tol of the ground.
  int MarkedCells(const std::pair<Point, Point>* cells, int count, ColorRef ground, int tol, long more) const {
    int marked = 0;
    for (int i = 0; i < count; ++i) {
      CxImage cell;
      ToImage(w_, cells[i].first.x, cells[i].first.y, cells[i].second.x, cells[i].second.y, cell);
      MaskColor(cell, ground, 0x000000, tol);
      marked += CountColorPixels(cell, 0x000000, 0) > more;
    }
    return marked;
  }

  std::string TilePips(int x, int y) const {
    std::string pips;
    for (int shift : {0, 20}) {
      const int cx = x + shift;
      const std::pair<Point, Point> cells[7] = {
          {{cx - 17, y - 8}, {cx - 12, y - 3}}, {{cx - 12, y - 8}, {cx - 7, y - 3}}, {{cx - 7, y - 8}, {cx - 2, y - 3}},
          {{cx - 12, y - 3}, {cx - 7, y + 2}},  {{cx - 17, y + 2}, {cx - 12, y + 7}}, {{cx - 12, y + 2}, {cx - 7, y + 7}},
          {{cx - 7, y + 2}, {cx - 2, y + 7}}};
      pips += PipCountToChar(MarkedCells(cells, 7, 0xADE0EA, 115, 0));
    }
    return pips;
  }

  std::string Hand(Point a, int tol) const {
    std::string hand;
    for (int s = 0; s < 18; ++s) {
      const int x = a.x - 346 + 40 * (s % 9), y = a.y + (s < 9 ? 21 : 41);
      hand += IsTileAt(x, y, tol) ? TilePips(x, y) : "..";
    }
    return hand;
  }

  int CountHandTiles(Point a) const {
    int n = 0;
    for (int s = 0; s < 18; ++s) n += IsTileAt(a.x - 346 + 40 * (s % 9), a.y + (s < 9 ? 21 : 41), 10);
    return n;
  }

  std::string SideTiles(Point a) const {
    std::string side;
    for (int dy : {-20, -419, -341}) side += IsTileAt(a.x - 506, a.y + dy, 0) ? TilePips(a.x - 506, a.y + dy) : "..";
    return side;
  }

  char Pips3x3(int x, int y) const {
    const long yellow = Count(x - 7, y - 8, x + 8, y + 7, 0x03CBFF, 10);
    const long ivory = Count(x - 7, y - 8, x + 8, y + 7, 0xADE0EA, 10);
    if (yellow < 6 && ivory < 6) return '.';
    const ColorRef ground = yellow < 6 ? 0xADE0EA : 0x03CBFF;
    const int cols[4] = {x - 6, x - 2, x + 3, x + 7}, rows[4] = {y - 7, y - 3, y + 2, y + 6};
    std::pair<Point, Point> cells[9];
    for (int r = 0; r < 3; ++r) {
      for (int c = 0; c < 3; ++c) cells[3 * r + c] = {{cols[c], rows[r]}, {cols[c + 1], rows[r + 1]}};
    }
    return PipCountToChar(MarkedCells(cells, 9, ground, 20, 6));
  }

  char TileColor(int x, int y) const {
    if (Count(x - 7, y - 8, x + 8, y + 7, 0x03CBFF, 10) > 5) return 'Y';
    return Count(x - 7, y - 8, x + 8, y + 7, 0xADE0EA, 10) < 6 ? '.' : 'W';
  }

  struct End {
    int tl, tt, tr, tb, ax, ay, bx, by;
  };
  static constexpr End kEnds[4] = {{-158, -379, -149, -377, -153, -366, -152, -375},
                                   {-90, -416, -88, -409, -78, -410, -87, -409},
                                   {-11, -379, -2, -377, -5, -366, -4, -375},
                                   {-90, -323, -88, -316, -78, -321, -87, -320}};

  std::string BoardEnds(Point a) const {
    std::string ends;
    for (const End& e : kEnds) {
      if (Count(a.x + e.tl, a.y + e.tt, a.x + e.tr, a.y + e.tb, 0x041278, 10) != 0) {
        ends += Pips3x3(a.x + e.ax, a.y + e.ay);
      } else {
        const char c = Pips3x3(a.x + e.bx, a.y + e.by);
        ends += c >= '0' && c <= '6' ? static_cast<char>('a' + (c - '0')) : '.';
      }
    }
    return ends;
  }

  std::string BoardEndColors(Point a) const {
    std::string colours;
    for (const End& e : kEnds) {
      const bool along = Count(a.x + e.tl, a.y + e.tt, a.x + e.tr, a.y + e.tb, 0xCBC48B, 15) != 0;
      colours += along ? TileColor(a.x + e.ax, a.y + e.ay) : TileColor(a.x + e.bx, a.y + e.by);
    }
    return colours;
  }

  char Flag(int id, Point a, int l, int t, int r, int b) const {
    return Find(id, a.x + l, a.y + t, a.x + r, a.y + b, 0) ? 'X' : '.';
  }

  // The gap column before the next glyph of a masked rectangle, or -1.
  static int NextGlyphColumn(const CxImage& masked, int width, int rows, int start, ColorRef colour) {
    bool gap = false;
    for (int c = start; c < width; ++c) {
      bool ink = false;
      for (int r = 0; r < rows && !ink; ++r) {
        const CxRgbQuad q = masked.GetPixelColor(c, static_cast<long>(masked.GetHeight()) - 1 - r);
        ink = MakeColorRef(q.rgbRed, q.rgbGreen, q.rgbBlue) == colour;
      }
      if (!gap)
        gap = !ink;
      else if (ink)
        return c - 1;
    }
    return -1;
  }

  int MatchDigit(int l, int t, int w, int h, ColorRef colour, int tol, bool large) const {
    CxImage glyph;
    ToImage(w_, l, t, l + w - 1, t + h - 1, glyph);
    if (!MaskColor(glyph, colour, 0x000000, tol)) return -1;
    for (int d = 0; d <= 9; ++d) {
      CxImage picture;
      PictureImage(large ? LargeDigitId(d) : SmallDigitId(d), picture);
      ImagePoint at;
      if (FindSubImage(glyph, picture, 0, at)) return d;
    }
    return -1;
  }

  int Number(int l, int t, int r, int b, ColorRef colour, int tol, bool large) const {
    CxImage masked;
    ToImage(w_, l, t, r, b, masked);
    MaskColor(masked, colour, 0x000000, tol);
    int number = 0;
    for (int c = 0;; c += 2) {
      c = NextGlyphColumn(masked, r - l, b - t - 3, c, colour);
      if (c < 0) return number;
      const int digit = MatchDigit(l + c, t, large ? 8 : 7, large ? 14 : 13, colour, tol, large);
      if (digit >= 0) number = number * 10 + digit;
    }
  }

  std::pair<int, int> Scores(Point a, char side) const {
    const int first = side == 'U' ? Number(a.x - 228, a.y - 427, a.x - 211, a.y - 414, 0x00CCFF, 60, true)
                                  : Number(a.x - 228, a.y - 349, a.x - 211, a.y - 336, 0x00CCFF, 60, true);
    return {first, Number(a.x - 51, a.y - 299, a.x - 23, a.y - 286, 0x00CCFF, 60, true)};
  }

  // The tokens, read where the end-of-game panel's title puts them; 0 without it.
  int ScoreNumber(Point a) const {
    Point m;
    if (!Find(IDB_GAME_OVER, a.x - 324, a.y - 324, a.x - 203, a.y - 254, 0, &m)) return 0;
    return Number(m.x + 33, m.y + 106, m.x + 66, m.y + 118, 0x9CCBDA, 70, false);
  }

  bool HasWinPanel(Point a) const { return Flag(IDB_WIN_PANEL, a, -240, -294, -183, -251) == 'X'; }

  // The ScreenString; the dialog windows' flags are given (they are windows).
  ScreenString Screen(Point a, const std::string& dialogs53to55, char dialog52, char dialog62, char dialog64) const {
    ScreenString s = Hand(a, 10) + SideTiles(a);
    s += Count(a.x - 245, a.y - 354, a.x - 237, a.y - 349, 0x05147A, 2) < 6 ? 'U' : 'D';
    s += Count(a.x - 62, a.y - 305, a.x - 46, a.y - 298, 0x03116A, 2) < 6 ? 'U' : 'D';
    s += s[POS_ENDS_VIEW] == 'D' ? BoardEnds(a) : "....";
    s += Flag(IDB_TURN_MARKER, a, -489, -28, -417, -12);
    const char centre = Flag(IDB_CENTRE_EMPTY1, a, -86, -373, -72, -361) == 'X' ||
                                Flag(IDB_CENTRE_EMPTY2, a, -86, -373, -72, -361) == 'X' ||
                                Flag(IDB_CENTRE_EMPTY3, a, -86, -373, -72, -361) == 'X'
                            ? 'X'
                            : '.';
    if (s[POS_MY_TURN] != 'X') {
      s += Flag(IDB_GAME_BUTTON_A, a, -304, -74, -214, -51);
      s += Flag(IDB_GAME_BUTTON_B, a, -294, -88, -234, -64);
      s += Flag(IDB_GAME_OVER, a, -324, -324, -203, -254);
      s += dialog52 == 'X' || BannerShown(a) ? 'X' : '.';
      s += dialogs53to55;
      s += Flag(IDB_GAME_BUTTON_C, a, -292, -64, -230, -38);
      s += "....";
      s += Flag(IDB_GAME_BUTTON_B, a, -294, -126, -234, -101);
      s += dialog62;
      s += centre;
      s += dialog64;
      s += '.';
      s += std::string(36, '.');
    } else {
      s += "....";
      s += dialogs53to55;
      s += '.';
      s += BoardEndColors(a);
      s += '.';
      s += dialog62;
      s += centre;
      s += '.';
      const bool lead = Find(IDB_LEAD_MARK, a.x - 474, a.y - 347, a.x - 434, a.y - 331, 0) ||
                        Find(IDB_LEAD_MARK, a.x - 474, a.y - 425, a.x - 434, a.y - 409, 0);
      s += lead ? 'B' : '.';
      s += Hand(a, 0);
    }
    return s;
  }

  // The mark mask of the play zone's check rectangle: white where a pixel is
  // exactly 0x6FBFD9 or within 20 of 0xC9EAFD, black elsewhere.
  void MarkMask(Point a, CxImage& mask) const {
    CxImage other;
    ToImage(w_, a.x - 414, a.y - 270, a.x - 115, a.y - 71, mask);
    ToImage(w_, a.x - 414, a.y - 270, a.x - 115, a.y - 71, other);
    MaskColor(mask, 0x6FBFD9, 0xFFFFFF, 0);
    MaskColor(other, 0xC9EAFD, 0xFFFFFF, 20);
    mask.Mix(other, CXMIX_XOR, 0, 0, false, 0);
    MaskColor(mask, 0x000000, 0xFFFFFF, 0);
  }

  DropCheck SmallMark(Point a) const {
    const int l = a.x - 414, t = a.y - 270, r = a.x - 115, b = a.y - 71;
    if (Count(l, t, r, b, 0xBAE8F3, 2) >= 3 || Count(l, t, r, b, 0x9DDBEC, 4) >= 2 ||
        Count(l, t, r, b, 0x92B39F, 3) >= 2 || Count(l, t, r, b, 0x6F8DC6, 3) >= 2)
      return {1, 1};
    CxImage mask;
    MarkMask(a, mask);
    for (int id : {IDB_DROP_MARK_DOWN, IDB_DROP_MARK_RIGHT, IDB_DROP_MARK_UP, IDB_DROP_MARK_LEFT}) {
      CxImage picture;
      PictureImage(id, picture);
      ImagePoint at;
      if (FindSubImage(mask, picture, 0, at)) return {at.x, at.y};
    }
    return {};
  }

  DropCheck LargeMark(Point a) const {
    CxImage mask;
    MarkMask(a, mask);
    const std::pair<int, int> pairs[4] = {{IDB_OUTLINE_A1, IDB_OUTLINE_A2},
                                          {IDB_OUTLINE_B1, IDB_OUTLINE_B2},
                                          {IDB_OUTLINE_C1, IDB_OUTLINE_C2},
                                          {IDB_OUTLINE_D1, IDB_OUTLINE_D2}};
    for (const auto& [first, second] : pairs) {
      CxImage one, two;
      PictureImage(first, one);
      ImagePoint at;
      if (!FindSubImage(mask, one, 0, at)) continue;
      PictureImage(second, two);
      if (FindSubImage(mask, two, 0, at)) return {at.x, at.y};
      return {};
    }
    return {};
  }

 private:
  const Canvas& w_;
  mutable CxImage whole_;
};

}  // namespace gamesim_test
