#include "tools/gamesim/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "res/resource.h"
#include "tools/art/GameArt.h"
#include "tools/art/GamePalette.h"
#include "tools/gamesim/Layout.h"

namespace gamesim {
namespace {

using namespace game_palette;
using layout::Box;
using layout::Offset;

// Paints at offsets from the anchor.
class Painter {
 public:
  Painter(Canvas& canvas, Point anchor) : c_(canvas), a_(anchor) {}

  void Fill(const Box& b, Rgb colour) { c_.Fill(a_.x + b.left, a_.y + b.top, b.Width(), b.Height(), colour); }
  void Fill(int dx, int dy, int w, int h, Rgb colour) { c_.Fill(a_.x + dx, a_.y + dy, w, h, colour); }
  void Set(int dx, int dy, Rgb colour) { c_.Set(a_.x + dx, a_.y + dy, colour); }
  void Paste(const Canvas& picture, Offset at) { c_.Paste(picture, a_.x + at.dx, a_.y + at.dy); }
  void Picture(int id, Offset at) { Paste(DrawRecognition(id), at); }
  // The picture's pixels of one colour in another colour; the rest is left as it is.
  void Recolour(const Canvas& picture, Rgb from, Rgb to, Offset at) {
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        if (picture.At(x, y) == from) Set(at.dx + x, at.dy + y, to);
      }
    }
  }
  void Text(int dx, int dy, const std::string& text, Rgb colour) { c_.Text(a_.x + dx, a_.y + dy, text, colour, false); }
  void Button(int cx, int cy, const std::string& caption, Rgb fill, Rgb ink) {
    const int w = Canvas::TextWidth(caption, false) + 8, h = 11;
    c_.RoundedFill(a_.x + cx - w / 2, a_.y + cy - h / 2, w, h, fill);
    Text(cx - w / 2 + 4, cy - h / 2 + 2, caption, ink);
  }

 private:
  Canvas& c_;
  Point a_;
};

// --- Tiles -------------------------------------------------------------------

// A lying tile of the hand or a side place, centred on (cx, cy). Its halves'
// pips sit inside the seven cells the program samples, never on a border
// shared by two cells; the line between the halves is the tile-edge colour.
void PaintLyingTile(Painter& p, int cx, int cy, char left, char right) {
  p.Fill(cx - 18, cy - 9, 38, 18, kTileOutline);
  p.Set(cx - 18, cy - 9, kFelt), p.Set(cx + 19, cy - 9, kFelt), p.Set(cx - 18, cy + 8, kFelt), p.Set(cx + 19, cy + 8, kFelt);
  p.Fill(cx - 17, cy - 8, 36, 15, kIvoryDrawn);
  p.Fill(cx - 17, cy + 7, 36, 1, kTileShade);
  p.Fill(cx, cy - 8, 1, 16, kTileEdge);
  // Top-left corners of the 3 x 3 pip in the cells top left, top middle, top
  // right, centre, bottom left, bottom middle, bottom right.
  static constexpr Offset kCells[7] = {{-16, -7}, {-11, -7}, {-6, -7}, {-11, -2}, {-16, 3}, {-11, 3}, {-6, 3}};
  static const std::vector<int> kPatterns[7] = {{}, {3}, {0, 6}, {0, 3, 6}, {0, 2, 4, 6}, {0, 2, 3, 4, 6},
                                                {0, 1, 2, 4, 5, 6}};
  const std::pair<char, int> halves[2] = {{left, 0}, {right, 20}};
  for (const auto& [pips, shift] : halves) {
    for (int cell : kPatterns[pips - '0']) p.Fill(cx + shift + kCells[cell].dx, cy + kCells[cell].dy, 3, 3, kPip);
  }
}

// One square half at an open end, its read point at (px, py): the face fills
// the square the end reader counts, and each pip fills nine pixels inside one
// cell of its 3 x 3 grid.
void PaintSquareHalf(Painter& p, int px, int py, int pips, Rgb face, bool tileLies) {
  p.Fill(px - 7, py - 8, 16, 16, face);
  static constexpr int kAt[3] = {-6, -1, 4};       // pip columns of the grid
  static constexpr int kRowsAt[3] = {-7, -2, 3};   // pip rows
  std::vector<std::pair<int, int>> spots;
  switch (pips) {
    case 1: spots = {{1, 1}}; break;
    case 2: spots = {{0, 0}, {2, 2}}; break;
    case 3: spots = {{0, 0}, {1, 1}, {2, 2}}; break;
    case 4: spots = {{0, 0}, {2, 0}, {0, 2}, {2, 2}}; break;
    case 5: spots = {{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}}; break;
    case 6:
      spots = tileLies ? std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {2, 0}, {0, 2}, {1, 2}, {2, 2}}
                       : std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {0, 2}, {2, 0}, {2, 1}, {2, 2}};
      break;
    default: break;
  }
  for (const auto& [col, row] : spots) p.Fill(px + kAt[col], py + kRowsAt[row], 3, 3, kPip);
}

// A domino of two square halves, the second one 18 pixels on from the first
// along x (lying) or y (upright).
void PaintDomino(Painter& p, Offset first, int pipsFirst, int pipsSecond, Rgb face, bool lies, int step) {
  const Offset second = lies ? Offset{first.dx + step, first.dy} : Offset{first.dx, first.dy + step};
  const int left = std::min(first.dx, second.dx), top = std::min(first.dy, second.dy);
  p.Fill(left - 8, top - 9, lies ? 36 : 18, lies ? 18 : 36, kTileOutline);
  PaintSquareHalf(p, first.dx, first.dy, pipsFirst, face, lies);
  PaintSquareHalf(p, second.dx, second.dy, pipsSecond, face, lies);
}

void PaintEnds(Painter& p, const Scene& s) {
  bool any = false;
  for (char e : s.ends) any = any || e != '.';
  if (any) {
    // The line of play between the ends, clear of the squares the end reader counts.
    p.Fill(-142, -370, 130, 9, kFeltEdge);
    p.Fill(-82, -400, 9, 71, kFeltEdge);
  }
  for (int k = 0; k < 4; ++k) {
    const char e = s.ends[static_cast<size_t>(k)];
    if (e == '.') continue;
    const layout::EndPlace& place = layout::kEnds[k];
    const Rgb face = s.colors[static_cast<size_t>(k)] == 'Y' ? kYellowDrawn : kIvoryDrawn;
    if (e >= 'a') {
      // A double across the line: its first half at B, the second beyond the line.
      const int pips = e - 'a';
      PaintDomino(p, place.b, pips, pips, face, !place.lineIsHorizontal, 18);
      continue;
    }
    // A tile along the line: its outer half at A, its inner half towards the
    // centre (some pip of the tile it joins), and the end's tab where the
    // program tells the two kinds apart.
    const int pips = e - '0';
    PaintDomino(p, place.a, pips, (pips + 3 + k) % 7, face, place.lineIsHorizontal, 18 * place.inward);
    const Box& t = place.test;
    p.Fill(t, kEndTestDrawn);
    if (place.lineIsHorizontal)
      p.Fill(t.left, t.top + 1, t.Width(), 1, kEndColourDrawn);
    else
      p.Fill(t.left + 1, t.top, 1, t.Height(), kEndColourDrawn);
  }
}

// --- Markers, counts and flags ----------------------------------------------

void PaintSideMarkers(Painter& p, const Scene& s) {
  // 42: an arrow towards the opponent's count, down ('D') or up ('U'); only
  // the one pointing down is painted in the colour the program counts.
  const Box& m42 = layout::kSide42;
  const int cx = (m42.left + m42.right) / 2;
  const Rgb arrow = s.row == 'D' ? kSide42Drawn : kSide42Up;
  const int shaftTop = s.row == 'D' ? m42.bottom - 11 : m42.bottom - 6;
  p.Fill(cx - 2, shaftTop, 5, 7, arrow);
  for (int i = 0; i < 5; ++i) {
    const int y = s.row == 'D' ? m42.bottom - 4 + i : m42.bottom - 7 - i;
    p.Fill(cx - 4 + i, y, 9 - 2 * i, 1, arrow);
  }
  // 43: a filled board sign while the cross is shown, an outline while hidden.
  const Box& m43 = layout::kSide43;
  if (s.cross == 'D') {
    p.Fill(m43, kSide43Drawn);
    p.Fill(m43.left + 3, m43.top + 3, m43.Width() - 6, 2, kIvoryDrawn);
  } else {
    p.Fill(m43, kSide43Up);
    p.Fill(m43.left + 1, m43.top + 1, m43.Width() - 2, m43.Height() - 2, kFelt);
  }
}

// A number in large digits from the rectangle's second column on, one blank
// column between digits, as the glyph walk finds them.
void PaintLargeNumber(Painter& p, const Box& box, int number, int groundRight) {
  p.Fill(box.left - 2, box.top - 2, groundRight - box.left + 3, box.Height() + 4, kLargeBox);
  int x = box.left + 1;
  for (char digit : std::to_string(number)) {
    const Canvas glyph = DrawLargeDigit(digit - '0');
    p.Recolour(glyph, kLargeInk, kLargeInkDrawn, {x, box.top});
    x += glyph.width + 1;
  }
}

void PaintCounts(Painter& p, const Scene& s) {
  const int own = HandTiles(s);
  PaintLargeNumber(p, layout::kCountUpper, s.row == 'U' ? s.opponentCount : own, layout::kCountUpper.right + 11);
  PaintLargeNumber(p, layout::kCountLower, s.row == 'U' ? own : s.opponentCount, layout::kCountLower.right + 11);
  PaintLargeNumber(p, layout::kBoardCount, s.boardCount, layout::kBoardCount.right + 2);
}

void PaintPanel(Painter& p, const Scene& s) {
  if (!s.gameOver && !s.win) return;
  const Box& b = layout::kPanel;
  p.Fill(b, 0x8A6A30);
  p.Fill(b.left + 1, b.top + 1, b.Width() - 2, b.Height() - 2, kPanel);
  if (s.win) p.Picture(IDB_WIN_PANEL, layout::kWinPanel);
  if (!s.gameOver) return;
  p.Picture(IDB_GAME_OVER, layout::kGameOverTitle);
  const Box score = layout::ScoreRect();
  p.Text(score.left + 1, score.top - 12, "TOKENS", 0xE06050);
  int x = score.left + 1;
  for (char digit : std::to_string(s.tokens)) {
    const Canvas glyph = DrawSmallDigit(digit - '0');
    p.Recolour(glyph, kSmallInk, kSmallInkDrawn, {x, score.top});
    x += glyph.width + 1;
  }
  p.Button(layout::kContinueButton.dx, layout::kContinueButton.dy, "NEXT", 0x3A5A8A, 0xF0F0F0);
}

// The banner's cap as the game paints it: every channel of every pixel up to
// 25 off the picture, inside the search tolerance of 35.
void PaintBannerCap(Painter& p, Offset topLeft) {
  const Canvas cap = DrawBannerCap();
  for (int y = 0; y < cap.height; ++y) {
    for (int x = 0; x < cap.width; ++x) {
      Rgb c = 0;
      for (int ch = 0; ch < 3; ++ch) {
        const int value = static_cast<int>((cap.At(x, y) >> (8 * ch)) & 0xFF) + ((x * 7 + y * 13 + ch * 5) % 3 - 1) * 25;
        c |= static_cast<Rgb>(std::clamp(value, 0, 255)) << (8 * ch);
      }
      p.Set(topLeft.dx + x, topLeft.dy + y, c);
    }
  }
}

// A banner centred on (cx, cy): the cap, the dark band and the orange marks,
// the band or the marks spoilt for a decoy.
void PaintBanner(Painter& p, int cx, int cy, Rgb band, Rgb marks) {
  PaintBannerCap(p, {cx + layout::kBannerCap.dx, cy + layout::kBannerCap.dy});
  const Box& b = layout::kBannerBand;
  p.Fill(cx + b.left, cy + b.top, b.Width(), b.Height(), band);
  p.Text(cx + b.left + 26, cy - 3, "PLAY AGAIN?", 0xE8E8E0);
  const Box& o = layout::kBannerOrange;
  p.Fill(cx + o.left, cy + o.top, o.Width(), o.Height(), marks);
}

// Where the small mark and the large outline's two pictures lie.
Offset SmallMarkAt(const Scene& s) {
  return {layout::kCheckRect.left + s.markX, layout::kCheckRect.top + s.markY};
}
constexpr Offset kOutlineFirstAt{layout::kMarkArea.left + 5, layout::kMarkArea.top + 5};
constexpr Offset kOutlineSecondAt{layout::kMarkArea.left + 60, layout::kMarkArea.top + 70};

void PaintMarks(Painter& p, const Scene& s) {
  if (!MarksShown(s)) return;
  const Box& area = layout::kMarkArea;
  switch (s.marks) {
    case Marks::None: break;
    case Marks::Small:
      p.Recolour(DrawRecognition(IDB_DROP_MARK_DOWN), kWhite, kMarkExact, SmallMarkAt(s));
      break;
    case Marks::Large:
      p.Recolour(DrawRecognition(IDB_OUTLINE_A1), kWhite, kMarkNearDrawn, kOutlineFirstAt);
      p.Recolour(DrawRecognition(IDB_OUTLINE_A2), kWhite, kMarkNearDrawn, kOutlineSecondAt);
      break;
    case Marks::Warning: {
      const Rgb colours[4] = {kWarning1, kWarning2, kWarning3, kWarning4};
      for (int i = 0; i < 4; ++i) p.Fill(area.left + 30 + 8 * i, area.top + 120, 2, 2, colours[i]);
      break;
    }
  }
}

}  // namespace

void PaintGame(Canvas& canvas, const Scene& s, Point anchor) {
  Painter p(canvas, anchor);
  const Box& area = layout::kGameArea;
  p.Fill(area, kFeltEdge);
  p.Fill(area.left + 3, area.top + 3, area.Width() - 6, area.Height() - 6, kFelt);

  for (int slot = 0; slot < 18; ++slot) {
    const char* place = s.hand.data() + 2 * slot;
    if (place[0] == '.') continue;
    const Offset at = layout::HandPlace(slot);
    PaintLyingTile(p, at.dx, at.dy, place[0], place[1]);
  }
  for (int i = 0; i < 3; ++i) {
    const char* place = s.side.data() + 2 * i;
    if (place[0] != '.') PaintLyingTile(p, layout::kSidePlaces[i].dx, layout::kSidePlaces[i].dy, place[0], place[1]);
  }
  if (s.lead) {
    const Offset c = s.lead == 40 ? layout::kLeadMarkBeside40 : layout::kLeadMarkBeside38;
    p.Picture(IDB_LEAD_MARK, {c.dx - 10, c.dy - 4});
  }
  if (s.turn) p.Picture(IDB_TURN_MARKER, layout::kTurnMarker);

  PaintSideMarkers(p, s);
  PaintCounts(p, s);
  if (s.cross == 'D') PaintEnds(p, s);
  if (s.centre) {
    const Canvas picture = DrawRecognition(s.centre);
    const Offset c = layout::kCentreMark;
    p.Paste(picture, {c.dx - picture.width / 2, c.dy - picture.height / 2});
  }
  p.Button(layout::kShowCrossButton.dx, layout::kShowCrossButton.dy, "BOARD", 0x2A4A3A, 0xC8E0D0);

  if (s.buttons.count(49)) p.Picture(IDB_GAME_BUTTON_A, layout::kButton49);
  if (s.buttons.count(50)) p.Picture(IDB_GAME_BUTTON_B, layout::kButton50);
  if (s.buttons.count(56)) p.Picture(IDB_GAME_BUTTON_C, layout::kButton56);
  if (s.buttons.count(61)) p.Picture(IDB_GAME_BUTTON_B, layout::kButton61);
  PaintPanel(p, s);
  PaintMarks(p, s);

  if (s.banner)
    PaintBanner(p, 0, 0, kBannerDarkDrawn, kBannerOrangeDrawn);
  else
    p.Picture(IDB_ANCHOR, {-4, -4});
  if (s.decoy != Decoy::None) {
    const Offset d = layout::kDecoyCentre;
    PaintBanner(p, d.dx, d.dy, s.decoy == Decoy::NoDark ? kBannerNotDark : kBannerDarkDrawn,
                s.decoy == Decoy::NoOrange ? kBannerNotOrange : kBannerOrangeDrawn);
  }
}

Canvas RenderPage(int width, int height, const Scene& scene, Point anchor, int zoomPercent) {
  Canvas page(width, height, kPage);
  PaintGame(page, scene, anchor);
  if (zoomPercent == 100 || zoomPercent <= 0) return page;
  // Each pixel blends the four page pixels around the point it shows.
  Canvas zoomed(width, height, kPage);
  const double scale = 100.0 / zoomPercent;
  for (int y = 0; y < height; ++y) {
    const double sy = std::clamp((y + 0.5) * scale - 0.5, 0.0, height - 1.0);
    const int y0 = static_cast<int>(sy), y1 = std::min(y0 + 1, height - 1);
    for (int x = 0; x < width; ++x) {
      const double sx = std::clamp((x + 0.5) * scale - 0.5, 0.0, width - 1.0);
      const int x0 = static_cast<int>(sx), x1 = std::min(x0 + 1, width - 1);
      const double fx = sx - x0, fy = sy - y0;
      const Rgb top = Blend(page.At(x0, y0), page.At(x1, y0), fx);
      const Rgb bottom = Blend(page.At(x0, y1), page.At(x1, y1), fx);
      zoomed.Set(x, y, Blend(top, bottom, fy));
    }
  }
  return zoomed;
}

bool MarksShown(const Scene& s) { return s.marks != Marks::None && (s.marksAlways || s.tileHeld); }

bool OnShownMark(layout::Offset at, const Scene& s) {
  if (!MarksShown(s) || (s.marks != Marks::Small && s.marks != Marks::Large)) return false;
  const bool small = s.marks == Marks::Small;
  const Canvas picture = DrawRecognition(small ? IDB_DROP_MARK_DOWN : IDB_OUTLINE_A2);
  const Offset topLeft = small ? SmallMarkAt(s) : kOutlineSecondAt;
  return at.dx >= topLeft.dx && at.dx < topLeft.dx + picture.width && at.dy >= topLeft.dy &&
         at.dy < topLeft.dy + picture.height;
}

Point CentredAnchor(const WindowRect& client) {
  const Box& a = layout::kGameArea;
  return {client.x + client.width / 2 - (a.left + a.right) / 2, client.y + client.height / 2 - (a.top + a.bottom) / 2};
}

}  // namespace gamesim
