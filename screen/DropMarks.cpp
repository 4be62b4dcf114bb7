// The drop checks of a drag: the game's small drop marks or its large tile
// outlines, looked for in the check rectangle as the screen shows it at the
// look.
#include <windows.h>

#include "res/resource.h"
#include "screen/BitmapPrimitives.h"
#include "screen/GameScreen.h"

namespace {

constexpr COLORREF kWhite = RGB(0xFF, 0xFF, 0xFF);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// White where the region shows a mark colour (exactly 0x6FBFD9, or within 20
// of 0xC9EAFD), black everywhere else.
CBitmap MarkMask(HBITMAP region) {
  CBitmap first, second, combined, mask;
  MaskColor(region, RGB(0xD9, 0xBF, 0x6F), kWhite, first, 0);
  MaskColor(region, RGB(0xFD, 0xEA, 0xC9), kWhite, second, 20);
  CombineBitmaps(first, second, combined, 0, 0, 0);
  MaskColor(combined, kBlack, kWhite, mask, 0);
  return mask;
}

bool ShowsWarningColors(HBITMAP region) {
  return CountColorPixels(region, RGB(0xF3, 0xE8, 0xBA), 2) >= 3 ||
         CountColorPixels(region, RGB(0xEC, 0xDB, 0x9D), 4) >= 2 ||
         CountColorPixels(region, RGB(0x9F, 0xB3, 0x92), 3) >= 2 ||
         CountColorPixels(region, RGB(0xC6, 0x8D, 0x6F), 3) >= 2;
}

DropCheck Centre(POINT p) { return {static_cast<int>(p.x), static_cast<int>(p.y)}; }

// The check rectangle captured from the screen now, not cut from the cycle's
// capture: the game shows its marks only while a tile is held, and the
// capture was taken before the drag began.
CBitmap CaptureCheckRect(HWND window, const ScreenRegion& check) {
  CBitmap region;
  RECT outer{};
  if (GetWindowRect(window, &outer))
    CaptureRegion(GetDesktopWindow(),
                  {check.left + outer.left, check.top + outer.top, check.right + outer.left,
                   check.bottom + outer.top},
                  region, false);
  return region;
}

}  // namespace

DropCheck LocateDropMark(HWND window, const ScreenRegion& check) {
  return FindDropMark(CaptureCheckRect(window, check));
}

DropCheck LocateDropMarkLarge(HWND window, const ScreenRegion& check) {
  return FindDropMarkLarge(CaptureCheckRect(window, check));
}

DropCheck FindDropMark(HBITMAP region) {
  const CBitmap mask = MarkMask(region);
  if (ShowsWarningColors(region)) return {1, 1};
  for (const WORD id :
       {IDB_DROP_MARK_DOWN, IDB_DROP_MARK_RIGHT, IDB_DROP_MARK_UP, IDB_DROP_MARK_LEFT}) {
    POINT centre{};
    if (FindResourceInBitmap(mask, id, centre)) return Centre(centre);
  }
  return {};
}

DropCheck FindDropMarkLarge(HBITMAP region) {
  const CBitmap mask = MarkMask(region);
  constexpr WORD kPairs[][2] = {{IDB_OUTLINE_A1, IDB_OUTLINE_A2},
                                {IDB_OUTLINE_B1, IDB_OUTLINE_B2},
                                {IDB_OUTLINE_C1, IDB_OUTLINE_C2},
                                {IDB_OUTLINE_D1, IDB_OUTLINE_D2}};
  for (const auto& pair : kPairs) {
    POINT centre{};
    if (!FindResourceInBitmap(mask, pair[0], centre)) continue;
    return FindResourceInBitmap(mask, pair[1], centre) ? Centre(centre) : DropCheck{};
  }
  return {};
}
