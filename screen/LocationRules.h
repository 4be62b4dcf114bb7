#pragma once
// The pure decisions of finding the game area: which part of the window the
// next search looks at, which browser windows get the zoom reset and when,
// and the left-third rule. Portable; GameLocation.cpp does the finding.

#include <cstdint>
#include <string_view>

#include "screen/ImageTypes.h"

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

// The reset is pending, the game window is in the foreground and at least
// 3000 ms have passed since the window changed (tick counts that may wrap).
bool ZoomResetDue(bool pending, bool foreground, std::uint32_t now, std::uint32_t changeTick);
inline constexpr std::uint32_t ZOOM_RESET_DELAY_MS = 3000;

// Whether a banner anchor at x lies in the left third of a window that wide.
bool InLeftThird(int x, int width);

// Every place the readers and the clicks use, relative to the anchor: from
// the side places' click points (x-533) and the count box and side tile at
// the top (y-427) to the play-again banner's band (searched up to x+216,
// checked 140 further right) and its orange mark (searched down to y+86,
// checked 28 below).
inline constexpr ScreenRegion GAME_EXTENT{-533, -427, 216 + 140, 86 + 28};

// That extent around an anchor at this point, inclusive.
ScreenRegion GameArea(ImagePoint anchor);
// Whether that extent around an anchor at this screen point lies wholly on
// the screen (the virtual screen's rectangle, inclusive): beyond the
// screen a capture holds no picture of the game, only black.
bool GameAreaOnScreen(ImagePoint anchorOnScreen, const ScreenRegion& screen);
