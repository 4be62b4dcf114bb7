#include "screen/BannerChecks.h"

bool DarkBandBeside(const CapturedImage& capture, ImagePoint m) {
  const ScreenRegion band{m.x + 35, m.y - 8, m.x + 140, m.y + 10};
  return capture.CountColor(MakeColorRef(0x21, 0x21, 0x21), band, 5) >= 50 ||
         capture.CountColor(MakeColorRef(0, 0, 0), band, 5) >= 50;
}

bool OrangeMarkBeside(const CapturedImage& capture, ImagePoint m, int tolerance) {
  const ColorRef orange = MakeColorRef(0xFF, 0x96, 0x00);
  return capture.CountColor(orange, {m.x + 20, m.y + 12, m.x + 30, m.y + 28}, tolerance) >= 10 ||
         capture.CountColor(orange, {m.x + 20, m.y - 23, m.x + 30, m.y - 7}, tolerance) >= 10;
}
