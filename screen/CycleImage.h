#pragma once
// The game's capture of one cycle as an image buffer, with the recognition
// pictures it is searched for (Windows). The readers of GameScreen work on it
// in memory: under Wine every bitmap handle costs a round trip, and a read
// cycle looks at several hundred small regions. What they see is what the
// bitmap primitives give for the same regions of the cycle's capture, except
// beyond the screen's edge, where no colour test passes and no picture is
// found (CapturedImage).
#include <windows.h>

#include <map>

#include "screen/CapturedImage.h"
#include "screen/CxImage.h"
#include "screen/ImageTypes.h"

class CycleImage : public CapturedImage {
 public:
  // Takes the pixels of a new capture (empty when it holds none) and the
  // monitors in its coordinates.
  void Decode(HBITMAP capture, const MonitorLayout& screen);

  // The picture searched under the current MatchTolerance; the centre of the
  // first match, window-relative.
  bool FindPicture(WORD id, const ScreenRegion& region, POINT& centre);
  // A recognition picture of the program's resources, loaded at its first
  // use; empty when missing.
  const CxImage& Picture(WORD id);

 private:
  std::map<WORD, CxImage> pictures_;
};
