#include "framework/TransBmp.h"

namespace {
constexpr COLORREF kTransparent = RGB(255, 255, 255);
}

SIZE CTransBmp::GetSize() const {
  BITMAP info{};
  GetBitmap(&info);
  return SIZE{info.bmWidth, info.bmHeight};
}

CBitmap CTransBmp::CreateMask(HDC dc) const {
  const SIZE size = GetSize();
  CBitmap mask;
  mask.CreateBitmap(size.cx, size.cy, 1, 1, nullptr);
  CDC picture;
  picture.CreateCompatibleDC(dc);
  CDC monochrome;
  monochrome.CreateCompatibleDC(dc);
  ScopedSelect pictureSelected(picture, m_hObject);
  ScopedSelect maskSelected(monochrome, mask.GetSafeHandle());
  // Colour to monochrome: pixels of the background colour become 1.
  picture.SetBkColor(kTransparent);
  monochrome.BitBlt(0, 0, size.cx, size.cy, picture, 0, 0, SRCCOPY);
  return mask;
}

void CTransBmp::DrawTransparent(HDC dc, int x, int y) const {
  if (!dc || !m_hObject) return;
  const SIZE size = GetSize();
  const int w = size.cx, h = size.cy;
  CBitmap mask = CreateMask(dc);

  CDC work;
  work.CreateCompatibleDC(dc);
  CBitmap workBitmap;
  workBitmap.CreateCompatibleBitmap(dc, w, h);
  ScopedSelect workSelected(work, workBitmap.GetSafeHandle());
  work.BitBlt(0, 0, w, h, dc, x, y, SRCCOPY);
  // Monochrome to colour: 1 becomes white, 0 black.
  work.SetBkColor(RGB(255, 255, 255));
  work.SetTextColor(RGB(0, 0, 0));

  CDC picture;
  picture.CreateCompatibleDC(dc);
  ScopedSelect pictureSelected(picture, m_hObject);
  CDC maskDC;
  maskDC.CreateCompatibleDC(dc);
  ScopedSelect maskSelected(maskDC, mask.GetSafeHandle());
  // destination ^ picture, & mask, ^ picture: the destination where the mask
  // is 1, the picture where it is 0.
  work.BitBlt(0, 0, w, h, picture, 0, 0, SRCINVERT);
  work.BitBlt(0, 0, w, h, maskDC, 0, 0, SRCAND);
  work.BitBlt(0, 0, w, h, picture, 0, 0, SRCINVERT);
  ::BitBlt(dc, x, y, w, h, work, 0, 0, SRCCOPY);
}
