#pragma once
// A 24-bit picture in memory with the few drawing operations the program's
// art needs. Colours are 0xRRGGBB; pure white (0xFFFFFF) is the colour the
// program treats as transparent, so pictures start white.
#include <cstdint>
#include <string>
#include <vector>

using Rgb = std::uint32_t;

constexpr Rgb kWhite = 0xFFFFFF;

Rgb Blend(Rgb from, Rgb to, double t);  // t = 0 gives from, 1 gives to

struct Canvas {
  Canvas(int width, int height, Rgb fill = kWhite);

  int width;
  int height;
  std::vector<Rgb> pixels;  // row by row from the top

  Rgb At(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }
  void Set(int x, int y, Rgb colour);  // ignores points outside

  void Fill(int x, int y, int w, int h, Rgb colour);
  // Top-to-bottom gradient.
  void Gradient(int x, int y, int w, int h, Rgb top, Rgb bottom);
  void Frame(int x, int y, int w, int h, Rgb colour);
  // Rectangle with its four corner pixels left as they are.
  void RoundedFill(int x, int y, int w, int h, Rgb colour);
  void RoundedFrame(int x, int y, int w, int h, Rgb colour);
  void Disc(double cx, double cy, double r, Rgb colour);
  void Line(int x0, int y0, int x1, int y1, Rgb colour);
  // Copies other onto this canvas with its top-left corner at (x, y).
  void Paste(const Canvas& other, int x, int y);

  // Upper-case letters, digits, blank and the signs + - ? ! in a 5 x 7 pixel font;
  // bold doubles each stroke one pixel to the right.
  static int TextWidth(const std::string& text, bool bold);
  void Text(int x, int y, const std::string& text, Rgb colour, bool bold);
  void TextCentred(int cx, int y, const std::string& text, Rgb colour, bool bold);
};

// The pips of one domino half in a square of the given size (3 x 3 grid).
void DrawPips(Canvas& canvas, int x, int y, int size, int count, Rgb colour);
