#include "tools/art/Canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>

namespace {

int Channel(Rgb colour, int shift) { return static_cast<int>((colour >> shift) & 0xFF); }

// Rows of each glyph, top first; '#' is ink.
const std::map<char, std::array<const char*, 7>>& Glyphs() {
  static const std::map<char, std::array<const char*, 7>> glyphs = {
      {'A', {" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
      {'B', {"#### ", "#   #", "#   #", "#### ", "#   #", "#   #", "#### "}},
      {'C', {" ### ", "#   #", "#    ", "#    ", "#    ", "#   #", " ### "}},
      {'D', {"#### ", "#   #", "#   #", "#   #", "#   #", "#   #", "#### "}},
      {'E', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"}},
      {'F', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#    "}},
      {'G', {" ### ", "#   #", "#    ", "# ###", "#   #", "#   #", " ####"}},
      {'H', {"#   #", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
      {'I', {" ### ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "}},
      {'J', {"  ###", "   # ", "   # ", "   # ", "   # ", "#  # ", " ##  "}},
      {'K', {"#   #", "#  # ", "# #  ", "##   ", "# #  ", "#  # ", "#   #"}},
      {'L', {"#    ", "#    ", "#    ", "#    ", "#    ", "#    ", "#####"}},
      {'M', {"#   #", "## ##", "# # #", "# # #", "#   #", "#   #", "#   #"}},
      {'N', {"#   #", "#   #", "##  #", "# # #", "#  ##", "#   #", "#   #"}},
      {'O', {" ### ", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
      {'P', {"#### ", "#   #", "#   #", "#### ", "#    ", "#    ", "#    "}},
      {'Q', {" ### ", "#   #", "#   #", "#   #", "# # #", "#  # ", " ## #"}},
      {'R', {"#### ", "#   #", "#   #", "#### ", "# #  ", "#  # ", "#   #"}},
      {'S', {" ####", "#    ", "#    ", " ### ", "    #", "    #", "#### "}},
      {'T', {"#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "}},
      {'U', {"#   #", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
      {'V', {"#   #", "#   #", "#   #", "#   #", "#   #", " # # ", "  #  "}},
      {'W', {"#   #", "#   #", "#   #", "# # #", "# # #", "## ##", "#   #"}},
      {'X', {"#   #", "#   #", " # # ", "  #  ", " # # ", "#   #", "#   #"}},
      {'Y', {"#   #", "#   #", " # # ", "  #  ", "  #  ", "  #  ", "  #  "}},
      {'Z', {"#####", "    #", "   # ", "  #  ", " #   ", "#    ", "#####"}},
      {'0', {" ### ", "#   #", "#  ##", "# # #", "##  #", "#   #", " ### "}},
      {'1', {"  #  ", " ##  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "}},
      {'2', {" ### ", "#   #", "    #", "   # ", "  #  ", " #   ", "#####"}},
      {'3', {"#### ", "    #", "    #", " ### ", "    #", "    #", "#### "}},
      {'4', {"   # ", "  ## ", " # # ", "#  # ", "#####", "   # ", "   # "}},
      {'5', {"#####", "#    ", "#### ", "    #", "    #", "#   #", " ### "}},
      {'6', {" ### ", "#    ", "#    ", "#### ", "#   #", "#   #", " ### "}},
      {'7', {"#####", "    #", "   # ", "  #  ", " #   ", " #   ", " #   "}},
      {'8', {" ### ", "#   #", "#   #", " ### ", "#   #", "#   #", " ### "}},
      {'9', {" ### ", "#   #", "#   #", " ####", "    #", "    #", " ### "}},
      {'+', {"     ", "  #  ", "  #  ", "#####", "  #  ", "  #  ", "     "}},
      {'-', {"     ", "     ", "     ", "#####", "     ", "     ", "     "}},
      {'?', {" ### ", "#   #", "    #", "   # ", "  #  ", "     ", "  #  "}},
      {'!', {"  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "     ", "  #  "}},
      {' ', {"     ", "     ", "     ", "     ", "     ", "     ", "     "}},
  };
  return glyphs;
}

}  // namespace

Rgb Blend(Rgb from, Rgb to, double t) {
  Rgb result = 0;
  for (int shift : {0, 8, 16}) {
    const double value = Channel(from, shift) + (Channel(to, shift) - Channel(from, shift)) * t;
    result |= static_cast<Rgb>(std::lround(std::clamp(value, 0.0, 255.0))) << shift;
  }
  return result;
}

Canvas::Canvas(int w, int h, Rgb fill)
    : width(w), height(h), pixels(static_cast<size_t>(w * h), fill) {}

void Canvas::Set(int x, int y, Rgb colour) {
  if (x >= 0 && y >= 0 && x < width && y < height) pixels[static_cast<size_t>(y * width + x)] = colour;
}

void Canvas::Fill(int x, int y, int w, int h, Rgb colour) {
  for (int row = y; row < y + h; ++row) {
    for (int col = x; col < x + w; ++col) Set(col, row, colour);
  }
}

void Canvas::Gradient(int x, int y, int w, int h, Rgb top, Rgb bottom) {
  for (int row = 0; row < h; ++row) {
    Fill(x, y + row, w, 1, Blend(top, bottom, h > 1 ? static_cast<double>(row) / (h - 1) : 0.0));
  }
}

void Canvas::Frame(int x, int y, int w, int h, Rgb colour) {
  Fill(x, y, w, 1, colour);
  Fill(x, y + h - 1, w, 1, colour);
  Fill(x, y, 1, h, colour);
  Fill(x + w - 1, y, 1, h, colour);
}

void Canvas::RoundedFill(int x, int y, int w, int h, Rgb colour) {
  Fill(x + 1, y, w - 2, h, colour);
  Fill(x, y + 1, 1, h - 2, colour);
  Fill(x + w - 1, y + 1, 1, h - 2, colour);
}

void Canvas::RoundedFrame(int x, int y, int w, int h, Rgb colour) {
  Fill(x + 1, y, w - 2, 1, colour);
  Fill(x + 1, y + h - 1, w - 2, 1, colour);
  Fill(x, y + 1, 1, h - 2, colour);
  Fill(x + w - 1, y + 1, 1, h - 2, colour);
}

void Canvas::Disc(double cx, double cy, double r, Rgb colour) {
  for (int y = static_cast<int>(cy - r) - 1; y <= static_cast<int>(cy + r) + 1; ++y) {
    for (int x = static_cast<int>(cx - r) - 1; x <= static_cast<int>(cx + r) + 1; ++x) {
      const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
      if (dx * dx + dy * dy <= r * r) Set(x, y, colour);
    }
  }
}

void Canvas::Line(int x0, int y0, int x1, int y1, Rgb colour) {
  const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
  for (int i = 0; i <= steps; ++i) {
    const double t = steps ? static_cast<double>(i) / steps : 0.0;
    Set(static_cast<int>(std::lround(x0 + (x1 - x0) * t)), static_cast<int>(std::lround(y0 + (y1 - y0) * t)),
        colour);
  }
}

void Canvas::Paste(const Canvas& other, int x, int y) {
  for (int row = 0; row < other.height; ++row) {
    for (int col = 0; col < other.width; ++col) Set(x + col, y + row, other.At(col, row));
  }
}

int Canvas::TextWidth(const std::string& text, bool bold) {
  if (text.empty()) return 0;
  return static_cast<int>(text.size()) * (bold ? 7 : 6) - 1;
}

void Canvas::Text(int x, int y, const std::string& text, Rgb colour, bool bold) {
  for (char c : text) {
    const auto glyph = Glyphs().find(c);
    if (glyph != Glyphs().end()) {
      for (int row = 0; row < 7; ++row) {
        for (int col = 0; col < 5; ++col) {
          if (glyph->second[static_cast<size_t>(row)][col] != '#') continue;
          Set(x + col, y + row, colour);
          if (bold) Set(x + col + 1, y + row, colour);
        }
      }
    }
    x += bold ? 7 : 6;
  }
}

void Canvas::TextCentred(int cx, int y, const std::string& text, Rgb colour, bool bold) {
  Text(cx - TextWidth(text, bold) / 2, y, text, colour, bold);
}

void DrawPips(Canvas& canvas, int x, int y, int size, int count, Rgb colour) {
  // Places on a 3 x 3 grid: 0 low, 1 middle, 2 high.
  std::vector<std::pair<int, int>> spots;
  switch (count) {
    case 1: spots = {{1, 1}}; break;
    case 2: spots = {{0, 0}, {2, 2}}; break;
    case 3: spots = {{0, 0}, {1, 1}, {2, 2}}; break;
    case 4: spots = {{0, 0}, {2, 0}, {0, 2}, {2, 2}}; break;
    case 5: spots = {{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}}; break;
    case 6: spots = {{0, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {2, 2}}; break;
    default: break;
  }
  // Square dots as large as the square allows with a clear gap between
  // neighbours (a 10 pixel half: 2 x 2 dots, 2 pixels apart).
  const int dot = size >= 13 ? 3 : size >= 8 ? 2 : 1;
  const int step = (size - dot) / 2;
  const int start = (size - dot - 2 * step) / 2;
  for (const auto& [gx, gy] : spots) {
    const int left = x + start + gx * step, top = y + start + gy * step;
    canvas.Fill(left, top, dot, dot, colour);
    if (dot == 3) {
      const Rgb corner = Blend(colour, 0xA8A498, 0.6);
      for (int cx : {0, 2}) {
        for (int cy : {0, 2}) canvas.Set(left + cx, top + cy, corner);
      }
    }
  }
}
