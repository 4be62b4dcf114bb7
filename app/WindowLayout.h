#pragma once
// The main dialog's fixed layout in pixels, its size for the screen's DPI and
// the Collapse button's geometry. Portable.
#include <optional>

struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
  friend constexpr bool operator==(const PixelRect&, const PixelRect&) = default;
};

struct PixelSize {
  int w = 0, h = 0;
  friend constexpr bool operator==(const PixelSize&, const PixelSize&) = default;
};

// The four buttons, each 90 x 28.
inline constexpr PixelRect kShowHintPlace{16, 237, 90, 28};
inline constexpr PixelRect kPlayHintPlace{16, 271, 90, 28};
inline constexpr PixelRect kAutoPlayPlace{120, 237, 90, 28};
inline constexpr PixelRect kCollapsePlace{120, 271, 90, 28};

// The ticker's place at the bottom right of a client area of w x h.
PixelRect TickerPlace(int clientW, int clientH);

// The board display's place above 96 DPI.
inline constexpr PixelRect kHighDpiBoardPlace{8, 11, 220, 180};

// At 96 DPI and below the client is the skin's size and the board display
// sits where the template puts it with the Windows dialog font; the window
// is not rescaled.
inline constexpr PixelRect kBoardPlace{11, 11, 214, 179};

// The screen's DPI as the dialog takes it: the mean of the two axes.
inline int AverageDpi(int x, int y) { return (x + y) / 2; }

// Above 96 DPI the whole window becomes W x 1.03 by H x f of the skin's W x H,
// f = 1.39 above 144, 1.21 above 120, else 1.18 (truncated); none at 96 and below.
std::optional<PixelSize> HighDpiWindowSize(int dpi, int skinW, int skinH);

// Collapse hides the board and moves the buttons up by the offset, and the
// window shrinks by as much; Expand undoes it.
inline constexpr int kCollapseOffset = 232;

struct CollapseStep {
  int dy = 0;           // added to the buttons' tops and the window's height
  bool expanded = false;  // the state afterwards
  const char* caption = "";  // the Collapse button's text afterwards
};
CollapseStep ToggleCollapse(bool expandedNow);
