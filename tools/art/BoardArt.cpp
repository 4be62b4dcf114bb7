// The board display's pictures. Each is laid over the board with pure white
// left out, so everything around a shape stays white.
#include "tools/art/Art.h"
#include "tools/art/Palette.h"

Canvas DrawTileFace() {
  Canvas tile(29, 16);
  tile.RoundedFill(0, 0, 29, 16, palette::kTileEdge);
  tile.Fill(1, 1, 27, 14, palette::kIvory);
  tile.Fill(1, 14, 27, 1, Blend(palette::kIvory, palette::kTileEdge, 0.2));
  tile.Fill(14, 2, 1, 12, palette::kDivider);
  return tile;
}

Canvas DrawPipPicture(int pips) {
  // A blank half has no pips: its picture is all white and draws nothing.
  if (pips == 0) return Canvas(8, 8);
  Canvas picture(10, 10);
  DrawPips(picture, 0, 0, 10, pips, palette::kPip);
  return picture;
}

Canvas DrawHalfOverlay(Rgb tint, bool left) {
  Canvas half(15, 14, tint);
  const int divider = left ? 13 : 1;
  const int corner = left ? 0 : 14;
  half.Fill(divider, 1, 1, 12, palette::kDivider);
  half.Set(corner, 0, kWhite);
  half.Set(corner, 13, kWhite);
  return half;
}

Canvas DrawSideMarker(bool cross) {
  Canvas marker(76, 68);
  // The line of play through the left (4, 26) and right (56, 26) ends and,
  // with a spinner, the cross through the top (31, 4) and bottom (31, 48).
  marker.RoundedFill(1, 27, 74, 14, palette::kCrossEdge);
  marker.Fill(2, 28, 72, 12, palette::kCross);
  if (cross) {
    marker.RoundedFill(32, 1, 14, 66, palette::kCrossEdge);
    marker.Fill(33, 2, 12, 64, palette::kCross);
    marker.Fill(33, 28, 12, 12, palette::kCross);
  }
  return marker;
}

Canvas DrawEndFrame() {
  Canvas frame(16, 16);
  frame.RoundedFill(0, 0, 16, 16, palette::kTileEdge);
  frame.RoundedFrame(0, 0, 16, 16, palette::kAccent);
  return frame;
}

Canvas DrawEndInner() {
  Canvas inner(14, 14, palette::kIvory);
  inner.Fill(0, 13, 14, 1, Blend(palette::kIvory, palette::kTileEdge, 0.2));
  inner.Fill(13, 0, 1, 14, Blend(palette::kIvory, palette::kTileEdge, 0.2));
  return inner;
}

Canvas DrawHintMarker() {
  // A downward arrow whose tip points at the place of the move.
  Canvas marker(23, 23);
  auto arrow = [&marker](int inset, Rgb colour) {
    marker.Fill(7 + inset, 0 + inset, 9 - 2 * inset, 11, colour);
    for (int y = 10; y <= 22 - inset; ++y) {
      const int half = (22 - inset - y) * (11 - inset) / (12 - inset);
      marker.Fill(11 - half, y, 2 * half + 1, 1, colour);
    }
  };
  arrow(0, palette::kMarkerEdge);
  arrow(1, palette::kMarker);
  return marker;
}

Canvas DrawScore(int points) {
  Canvas score(13, 9);
  score.RoundedFill(0, 0, 13, 9, palette::kScore);
  score.TextCentred(6, 1, std::to_string(points), palette::kScoreText, false);
  return score;
}

Canvas DrawNoHint() {
  Canvas picture(74, 17);
  picture.RoundedFill(0, 0, 74, 17, palette::kNoHint);
  picture.RoundedFrame(0, 0, 74, 17, Blend(palette::kNoHint, 0xFFFFFF, 0.3));
  picture.TextCentred(37, 5, "NO HINTS", palette::kNoHintText, false);
  return picture;
}
