#include "screen/PlayAgainBanner.h"

#include "res/resource.h"
#include "screen/BannerChecks.h"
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

}  // namespace

bool FindPlayAgainBanner(CycleImage& capture, const ScreenRegion& region, POINT& centre) {
  const BannerTolerance tolerance;
  POINT m{};
  bool found = false;
  for (const WORD id : {IDB_BANNER1, IDB_BANNER2, IDB_BANNER3})
    if ((found = capture.FindPicture(id, region, m))) break;
  if (!found || !DarkBandBeside(capture, {m.x, m.y}) ||
      !OrangeMarkBeside(capture, {m.x, m.y}, ScreenState.MatchTolerance))
    return false;
  centre = m;
  return true;
}
