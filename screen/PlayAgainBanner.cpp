#include "screen/PlayAgainBanner.h"

#include "res/resource.h"
#include "screen/ScreenState.h"

namespace {

constexpr int kBannerTolerance = 35;

// Sets MatchTolerance for the banner search and puts it back to 0 on every
// way out.
class BannerTolerance {
 public:
  BannerTolerance() { ScreenState.MatchTolerance = kBannerTolerance; }
  ~BannerTolerance() { ScreenState.MatchTolerance = 0; }
  BannerTolerance(const BannerTolerance&) = delete;
  BannerTolerance& operator=(const BannerTolerance&) = delete;
};

// At least 50 pixels of the band's dark grey, or else of black, right of
// the match.
bool DarkBandBeside(const CycleImage& capture, POINT m) {
  const ScreenRegion band{m.x + 35, m.y - 8, m.x + 140, m.y + 10};
  return capture.CountColor(RGB(0x21, 0x21, 0x21), band, 5) >= 50 ||
         capture.CountColor(RGB(0, 0, 0), band, 5) >= 50;
}

// At least 10 orange pixels below the match, or else above it.
bool OrangeMarkBeside(const CycleImage& capture, POINT m) {
  const COLORREF orange = RGB(0xFF, 0x96, 0x00);
  return capture.CountColor(orange, {m.x + 20, m.y + 12, m.x + 30, m.y + 28},
                            ScreenState.MatchTolerance) >= 10 ||
         capture.CountColor(orange, {m.x + 20, m.y - 23, m.x + 30, m.y - 7},
                            ScreenState.MatchTolerance) >= 10;
}

}  // namespace

bool FindPlayAgainBanner(CycleImage& capture, const ScreenRegion& region, POINT& centre) {
  const BannerTolerance tolerance;
  POINT m{};
  bool found = false;
  for (const WORD id : {IDB_BANNER1, IDB_BANNER2, IDB_BANNER3})
    if ((found = capture.FindPicture(id, region, m))) break;
  if (!found || !DarkBandBeside(capture, m) || !OrangeMarkBeside(capture, m)) return false;
  centre = m;
  return true;
}
