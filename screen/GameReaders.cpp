// The readers of the game area: tiles and pips, open ends and their colours,
// side markers and the flags shown as pictures. Each works at fixed offsets
// from the anchor on the cycle's one capture.
#include <windows.h>

#include "res/resource.h"
#include "screen/GameScreen.h"
#include "screen/PixelMatching.h"
#include "screen/ScreenState.h"

namespace {

constexpr COLORREF kTileEdge = RGB(0xA1, 0x98, 0x71);
constexpr COLORREF kIvory = RGB(0xEA, 0xE0, 0xAD);
constexpr COLORREF kYellow = RGB(0xFF, 0xCB, 0x03);
constexpr COLORREF kEndValueTest = RGB(0x78, 0x12, 0x04);
constexpr COLORREF kEndColorTest = RGB(0x8B, 0xC4, 0xCB);
constexpr COLORREF kSide42Marker = RGB(0x7A, 0x14, 0x05);
constexpr COLORREF kSide43Marker = RGB(0x6A, 0x11, 0x03);

// The cells of a horizontal tile's left half, relative to the tile's centre,
// in the order of a six's pips; the right half's lie 20 pixels further right.
constexpr ScreenRegion kHandPipCells[] = {
    {-17, -8, -12, -3}, {-12, -8, -7, -3}, {-7, -8, -2, -3}, {-12, -3, -7, 2},
    {-17, 2, -12, 7},   {-12, 2, -7, 7},   {-7, 2, -2, 7},
};

// The hand's 18 places: slots 0-8 in the upper row, 9-17 in the lower.
POINT HandPlace(int x, int y, int slot) {
  return {x - 346 + 40 * (slot % 9), slot < 9 ? y + 21 : y + 41};
}

// The square tile half at an open end, (x-7, y-8)-(x+8, y+7).
ScreenRegion EndHalf(int x, int y) { return {x - 7, y - 8, x + 8, y + 7}; }

// Whether the cell, masked with the face colour (black where a pixel is not
// within the tolerance of it), holds more than `over` black pixels.
bool CellMarked(const CycleImage& capture, const ScreenRegion& cell, COLORREF face, int tol,
                long over) {
  CxImage image;
  capture.Crop(cell, image);
  MaskColor(image, face, RGB(0, 0, 0), tol);
  return CountColorPixels(image, RGB(0, 0, 0), 0) > over;
}

// One open end: where its test colour is counted, where its tile lies when
// it runs along the line (A) and where a double lying across shows (B).
struct EndPlace {
  ScreenRegion test;
  POINT along, across;
};

EndPlace EndPlaceOf(int end, int x, int y) {
  switch (end) {
    case 0: return {{x - 158, y - 379, x - 149, y - 377}, {x - 153, y - 366}, {x - 152, y - 375}};
    case 1: return {{x - 90, y - 416, x - 88, y - 409}, {x - 78, y - 410}, {x - 87, y - 409}};
    case 2: return {{x - 11, y - 379, x - 2, y - 377}, {x - 5, y - 366}, {x - 4, y - 375}};
    default: return {{x - 90, y - 323, x - 88, y - 316}, {x - 78, y - 321}, {x - 87, y - 320}};
  }
}

}  // namespace

bool GameScreen::IsTileAt(int x, int y, int tol) {
  return cycle_.CountColor(kTileEdge, {x - 2, y - 3, x + 2, y + 3}, tol) > 2;
}

std::string GameScreen::ReadTilePips(int x, int y) {
  std::string pips;
  for (const int half : {0, 20}) {
    int marked = 0;
    for (const ScreenRegion& c : kHandPipCells)
      marked += CellMarked(cycle_, {x + half + c.left, y + c.top, x + half + c.right, y + c.bottom},
                           kIvory, 115, 0);
    pips += PipCountToChar(marked);
  }
  return pips;
}

namespace {

template <typename Reader>
std::string ReadHandPlaces(int x, int y, Reader read) {
  std::string hand;
  for (int slot = 0; slot < HAND_SLOT_COUNT; ++slot) hand += read(HandPlace(x, y, slot));
  return hand;
}

}  // namespace

std::string GameScreen::ReadHand() {
  return ReadHandPlaces(anchorX_, anchorY_, [this](POINT p) {
    return IsTileAt(p.x, p.y, 10) ? ReadTilePips(p.x, p.y) : std::string("..");
  });
}

std::string GameScreen::ReadHandExact() {
  return ReadHandPlaces(anchorX_, anchorY_, [this](POINT p) {
    return IsTileAt(p.x, p.y, 0) ? ReadTilePips(p.x, p.y) : std::string("..");
  });
}

int GameScreen::CountHandTiles() {
  int count = 0;
  for (int slot = 0; slot < HAND_SLOT_COUNT; ++slot) {
    const POINT p = HandPlace(anchorX_, anchorY_, slot);
    count += IsTileAt(p.x, p.y, 10);
  }
  return count;
}

std::string GameScreen::ReadSideTiles() {
  const int x = anchorX_ - 506, y = anchorY_;
  std::string side;
  for (const int py : {y - 20, y - 419, y - 341})
    side += IsTileAt(x, py, 0) ? ReadTilePips(x, py) : std::string("..");
  return side;
}

char GameScreen::PipCountToChar(int count) {
  return count >= 0 && count <= 6 ? static_cast<char>('0' + count) : '.';
}

char GameScreen::PipCharToLetter(char c) {
  return c >= '0' && c <= '6' ? static_cast<char>('a' + (c - '0')) : '.';
}

char GameScreen::ReadPips3x3(int x, int y) {
  const long yellow = cycle_.CountColor(kYellow, EndHalf(x, y), 10);
  const long ivory = cycle_.CountColor(kIvory, EndHalf(x, y), 10);
  if (yellow < 6 && ivory < 6) return '.';
  const COLORREF background = yellow < 6 ? kIvory : kYellow;
  const int columns[] = {x - 6, x - 2, x + 3, x + 7};
  const int rows[] = {y - 7, y - 3, y + 2, y + 6};
  int marked = 0;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c)
      marked += CellMarked(cycle_, {columns[c], rows[r], columns[c + 1], rows[r + 1]}, background,
                           20, 6);
  return PipCountToChar(marked);
}

char GameScreen::ReadTileColor(int x, int y) {
  if (cycle_.CountColor(kYellow, EndHalf(x, y), 10) > 5) return 'Y';
  return cycle_.CountColor(kIvory, EndHalf(x, y), 10) < 6 ? '.' : 'W';
}

std::string GameScreen::ReadBoardEnds() {
  std::string ends;
  for (int end = 0; end < 4; ++end) {
    const EndPlace place = EndPlaceOf(end, anchorX_, anchorY_);
    if (cycle_.CountColor(kEndValueTest, place.test, 10) != 0)
      ends += ReadPips3x3(place.along.x, place.along.y);
    else
      ends += PipCharToLetter(ReadPips3x3(place.across.x, place.across.y));
  }
  return ends;
}

std::string GameScreen::ReadBoardEndColors() {
  std::string colors;
  for (int end = 0; end < 4; ++end) {
    const EndPlace place = EndPlaceOf(end, anchorX_, anchorY_);
    const POINT p = cycle_.CountColor(kEndColorTest, place.test, 15) != 0 ? place.along : place.across;
    colors += ReadTileColor(p.x, p.y);
  }
  return colors;
}

char GameScreen::ReadSide42() {
  const int x = anchorX_, y = anchorY_;
  return cycle_.CountColor(kSide42Marker, {x - 245, y - 354, x - 237, y - 349}, 2) < 6
             ? 'U'
             : 'D';
}

char GameScreen::ReadSide43() {
  const int x = anchorX_, y = anchorY_;
  return cycle_.CountColor(kSide43Marker, {x - 62, y - 305, x - 46, y - 298}, 2) < 6
             ? 'U'
             : 'D';
}

namespace {

// 'X' when the picture lies in the region.
char FlagOf(CycleImage& capture, WORD id, const ScreenRegion& region, POINT* centre = nullptr) {
  POINT found{};
  if (!capture.FindPicture(id, region, found)) return '.';
  if (centre) *centre = found;
  return 'X';
}

ScreenRegion Around(int x, int y, int left, int top, int right, int bottom) {
  return {x + left, y + top, x + right, y + bottom};
}

}  // namespace

char GameScreen::ReadFlag48() {
  return FlagOf(cycle_, IDB_TURN_MARKER, Around(anchorX_, anchorY_, -489, -28, -417, -12));
}

char GameScreen::ReadFlag49() {
  return FlagOf(cycle_, IDB_GAME_BUTTON_A, Around(anchorX_, anchorY_, -304, -74, -214, -51));
}

char GameScreen::ReadFlag50() {
  return FlagOf(cycle_, IDB_GAME_BUTTON_B, Around(anchorX_, anchorY_, -294, -88, -234, -64));
}

char GameScreen::ReadFlag51() {
  POINT m{};
  const char flag =
      FlagOf(cycle_, IDB_GAME_OVER, Around(anchorX_, anchorY_, -324, -324, -203, -254), &m);
  if (flag == 'X') ScreenState.ScoreRect = {m.x + 33, m.y + 106, m.x + 66, m.y + 118};
  return flag;
}

char GameScreen::ReadFlag56() {
  return FlagOf(cycle_, IDB_GAME_BUTTON_C, Around(anchorX_, anchorY_, -292, -64, -230, -38));
}

char GameScreen::ReadFlag61() {
  return FlagOf(cycle_, IDB_GAME_BUTTON_B, Around(anchorX_, anchorY_, -294, -126, -234, -101));
}

char GameScreen::ReadFlag63() {
  const ScreenRegion centre = Around(anchorX_, anchorY_, -86, -373, -72, -361);
  for (const WORD id : {IDB_CENTRE_EMPTY1, IDB_CENTRE_EMPTY2, IDB_CENTRE_EMPTY3})
    if (FlagOf(cycle_, id, centre) == 'X') return 'X';
  return '.';
}

bool GameScreen::HasBitmap227At(int x, int y) {
  return FlagOf(cycle_, IDB_LEAD_MARK, {x - 20, y - 8, x + 20, y + 8}) == 'X';
}

char GameScreen::ReadLeadMark() {
  const int x = anchorX_ - 454;
  return HasBitmap227At(x, anchorY_ - 339) || HasBitmap227At(x, anchorY_ - 417) ? 'B' : '.';
}

bool GameScreen::HasBitmap195() {
  if (!IsFound()) return false;
  return FlagOf(cycle_, IDB_WIN_PANEL, Around(anchorX_, anchorY_, -240, -294, -183, -251)) == 'X';
}
