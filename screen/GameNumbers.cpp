// The numbers of the game area: the tokens in the end-of-game panel (small
// digits) and the two counts beside the board (large digits).
#include <windows.h>

#include <utility>

#include "res/resource.h"
#include "screen/GameScreen.h"
#include "screen/GlyphColumns.h"
#include "screen/ImageRegions.h"
#include "screen/PixelMatching.h"
#include "screen/ScreenState.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);

struct DigitPicture {
  WORD id;
  int digit;
};

// Tried in this order; the first found gives the digit.
constexpr DigitPicture kSmallDigits[] = {
    {IDB_SMALL_DIGIT0, 0}, {IDB_SMALL_DIGIT1, 1}, {IDB_SMALL_DIGIT2, 2}, {IDB_SMALL_DIGIT3, 3},
    {IDB_SMALL_DIGIT4, 4}, {IDB_SMALL_DIGIT5, 5}, {IDB_SMALL_DIGIT6, 6}, {IDB_SMALL_DIGIT7, 7},
    {IDB_SMALL_DIGIT8, 8}, {IDB_SMALL_DIGIT9, 9},
};
constexpr DigitPicture kLargeDigits[] = {
    {IDB_LARGE_DIGIT0, 0}, {IDB_LARGE_DIGIT1, 1}, {IDB_LARGE_DIGIT2, 2}, {IDB_LARGE_DIGIT3, 3},
    {IDB_LARGE_DIGIT4, 4}, {IDB_LARGE_DIGIT5, 5}, {IDB_LARGE_DIGIT6, 6}, {IDB_LARGE_DIGIT7, 7},
    {IDB_LARGE_DIGIT8, 8}, {IDB_LARGE_DIGIT9, 9},
};

template <size_t N>
int MatchDigit(CycleImage& capture, const CxImage& glyph, COLORREF color, COLORREF second, int tol,
               const DigitPicture (&digits)[N]) {
  CxImage masked;
  CropImage(glyph, {0, 0, static_cast<int>(glyph.GetWidth()) - 1,
                    static_cast<int>(glyph.GetHeight()) - 1},
            masked);
  if (!MaskColor(masked, color, second, tol)) return -1;
  for (const DigitPicture& d : digits) {
    ImagePoint centre;
    if (FindSubImage(masked, capture.Picture(d.id), ScreenState.MatchTolerance, centre))
      return d.digit;
  }
  return -1;
}

// The digits of one kind of number: their colour and tolerance, the box cut
// for each glyph, and the matcher.
struct NumberStyle {
  COLORREF color;
  int tol;
  int glyphWidth, glyphHeight;
  int (GameScreen::*match)(const CxImage&, COLORREF, COLORREF, int);
};

constexpr NumberStyle kSmallNumber{RGB(0xDA, 0xCB, 0x9C), 70, 7, 13, &GameScreen::MatchSmallDigit};
constexpr NumberStyle kLargeNumber{RGB(0xFF, 0xCC, 0x00), 60, 8, 14, &GameScreen::MatchLargeDigit};

}  // namespace

int GameScreen::MatchSmallDigit(const CxImage& glyph, COLORREF color, COLORREF second, int tol) {
  return MatchDigit(cycle_, glyph, color, second, tol, kSmallDigits);
}

int GameScreen::MatchLargeDigit(const CxImage& glyph, COLORREF color, COLORREF second, int tol) {
  return MatchDigit(cycle_, glyph, color, second, tol, kLargeDigits);
}

namespace {

// The number in the rectangle of the capture, read in one style.
int ReadNumber(GameScreen& game, const CycleImage& capture, const ScreenRegion& rect,
               const NumberStyle& style) {
  CxImage masked;
  capture.Crop(rect, masked);
  MaskColor(masked, style.color, kBlack, style.tol);
  return ReadGlyphNumber(masked, rect, style.color, [&](int column) {
    CxImage glyph;
    const int left = rect.left + column;
    capture.Crop({left, rect.top, left + style.glyphWidth - 1, rect.top + style.glyphHeight - 1},
                 glyph);
    return (game.*style.match)(glyph, style.color, kBlack, style.tol);
  });
}

}  // namespace

int GameScreen::ReadScoreNumber() {
  return IsFound() ? ReadNumber(*this, cycle_, ScreenState.ScoreRect, kSmallNumber) : 0;
}

int GameScreen::ReadNumberInRect(const ScreenRegion& rect) {
  return IsFound() ? ReadNumber(*this, cycle_, rect, kLargeNumber) : 0;
}

std::pair<int, int> GameScreen::ReadScores(char side) {
  if (!IsFound()) return {0, 0};
  const int x = anchorX_, y = anchorY_;
  const ScreenRegion first = side == 'U' ? ScreenRegion{x - 228, y - 427, x - 211, y - 414}
                                         : ScreenRegion{x - 228, y - 349, x - 211, y - 336};
  return {ReadNumberInRect(first), ReadNumberInRect({x - 51, y - 299, x - 23, y - 286})};
}
