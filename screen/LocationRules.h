#pragma once
// The pure decisions of finding the game area: which part of the window the
// next search looks at, which browser windows get the zoom reset and when,
// and the left-third rule. Portable; GameLocation.cpp does the finding.

#include <cstdint>
#include <iterator>
#include <string_view>

#include "screen/ImageTypes.h"
#include "screen/MonitorLayout.h"

// Regions 1-6 cover the window's quarters and middle strips; region 7 is the
// box around the last match, searched while the game is found.
inline constexpr int SEARCH_REGION_BOX = 7;

// The region after the last one: one up, 7 wraps to 1; always 7 while the
// game is found.
int NextSearchRegion(int last, bool gameFound);

// The window-relative rectangle that a region searches in a window of that
// size (halves truncated); lastMatch is the centre of the last anchor match.
ScreenRegion SearchRegionBounds(int region, int width, int height, ImagePoint lastMatch);

// What the zoom reset makes of a window class: a browser gets the key at
// once, an application frame only when it holds a window titled
// "Microsoft Edge", any other class never.
enum class ZoomWindowKind { Browser, ApplicationFrame, Other };
ZoomWindowKind ClassifyZoomWindow(std::string_view className);

// Whether a window may get the zoom reset's keys at all: its title names the
// game ("Dominoes", in any case), or the game was found in it before; keys
// never go to another program.
bool MayGetZoomKeys(std::string_view title, bool gameFoundThere);

// What a zoom reset that is due does, from the game window's facts: whether
// it may get the keys at all (MayGetZoomKeys), its class, whether it holds
// a window titled "Microsoft Edge" (looked at only for an application
// frame), and whether it is still the foreground window right before the
// keys. The keys are sent, or the reset is dropped for good (a window that
// never gets them), or it stays pending and is tried at the next call (the
// window left the foreground meanwhile: the keys would go to another).
enum class ZoomResetAction { SendKeys, Drop, TryAgain };
ZoomResetAction DecideZoomReset(bool mayGetKeys, ZoomWindowKind kind, bool holdsEdge,
                                bool foregroundNow);

// The reset is pending, the game window is in the foreground and at least
// 3000 ms have passed since the window changed (tick counts that may wrap).
bool ZoomResetDue(bool pending, bool foreground, std::uint32_t now, std::uint32_t changeTick);
inline constexpr std::uint32_t ZOOM_RESET_DELAY_MS = 3000;

// Whether a banner anchor at x lies in the left third of a window that wide.
bool InLeftThird(int x, int width);

// The places a found game is read and clicked at, relative to the anchor
// (inclusive; a click point is a rectangle of one pixel). The searches that
// find the game and its banner look further (the box around the last match,
// the banner's region and its dark and orange checks), but a search needs no
// pixel beyond the screen: there it finds nothing. Point 48 (laid out) and
// point 52 (set by the banner) are never clicked.
inline constexpr ScreenRegion GAME_PLACES[] = {
    {-363, 13, -8, 48},       // hand tiles: edge test and pip cells; pressed at their points
    {-523, -427, -488, -13},  // side tiles 36, 38 and 40
    {-533, -321, -533, -244}, // click points 38 and 40
    {-474, -425, -434, -331}, // lead mark beside 38 and 40
    {-489, -28, -417, -12},   // turn marker (flag 48)
    {-245, -354, -237, -349}, // side marker 42
    {-62, -305, -46, -298},   // side marker 43
    {-228, -427, -205, -336}, // count boxes, upper and lower, with their glyph boxes
    {-51, -299, -16, -286},   // board count with its glyph boxes
    {-160, -418, 4, -313},    // open ends: tests, tile halves and pips; click points 44-47
    {-86, -373, -72, -361},   // empty centre (flag 63)
    {-11, -422, -11, -422},   // click point 43
    {-304, -74, -214, -51},   // game button 49, clicked at (-259, -63)
    {-294, -88, -234, -64},   // game button 50, clicked at (-265, -76)
    {-292, -64, -230, -38},   // game button 56, clicked at (-261, -50)
    {-294, -126, -234, -101}, // game button 61, clicked at (-264, -114)
    {-324, -324, -203, -254}, // end-of-game title (flag 51)
    {-291, -218, -131, -136}, // its tokens, wherever the title is found
    {-262, -31, -262, -31},   // click point 51
    {-240, -294, -183, -251}, // win panel
    {-414, -270, -115, -71},  // drop check rectangle, where a dragged tile's marks are looked for
    {-264, -260, -264, -64},  // drop targets
};

// The smallest rectangle holding them all.
constexpr ScreenRegion BoundsOf(const ScreenRegion* first, const ScreenRegion* last) {
  ScreenRegion bounds = *first;
  for (const ScreenRegion* r = first; r != last; ++r) {
    bounds.left = r->left < bounds.left ? r->left : bounds.left;
    bounds.top = r->top < bounds.top ? r->top : bounds.top;
    bounds.right = r->right > bounds.right ? r->right : bounds.right;
    bounds.bottom = r->bottom > bounds.bottom ? r->bottom : bounds.bottom;
  }
  return bounds;
}
inline constexpr ScreenRegion GAME_EXTENT =
    BoundsOf(std::begin(GAME_PLACES), std::end(GAME_PLACES));

// The places read and clicked around an anchor at this point: GAME_EXTENT
// moved there, inclusive.
ScreenRegion GameArea(ImagePoint anchor);
// Whether that area around an anchor at this screen point lies wholly on
// the monitors (parts of the virtual screen may lie on none): a game is
// read and played only where the screen shows it.
bool GameAreaOnScreen(ImagePoint anchorOnScreen, const MonitorLayout& screen);
