#pragma once
// CTransBmp: a bitmap that draws itself with every pure white (0xFFFFFF)
// pixel left out, so small pictures can be laid over another picture.
#include "platform/Dc.h"
#include "platform/GdiObjects.h"

class CTransBmp : public CBitmap {
 public:
  SIZE GetSize() const;
  // A monochrome bitmap of this one's size: 1 where this one is pure white.
  CBitmap CreateMask(HDC dc) const;
  // Draws the picture with its top-left corner at (x, y) of dc.
  void DrawTransparent(HDC dc, int x, int y) const;
  void DrawTransparent(CDC* dc, int x, int y) const { DrawTransparent(dc ? dc->GetSafeHdc() : nullptr, x, y); }
};
