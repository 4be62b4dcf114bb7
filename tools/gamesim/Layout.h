#pragma once
// Where the simulated game paints everything, relative to the anchor (0, 0)
// of the game area, in window pixels (x to the right, y down). Rectangles are
// inclusive on every edge. Each place follows from where the program reads:
// a read rectangle is quoted with the element painted inside it
// (tools/gamesim/README.md tells why each one sits where it does).
namespace layout {

struct Offset {
  int dx = 0, dy = 0;
};

struct Box {
  int left = 0, top = 0, right = 0, bottom = 0;
  constexpr int Width() const { return right - left + 1; }
  constexpr int Height() const { return bottom - top + 1; }
};

// The felt of the game area; everything below lies on it.
inline constexpr Box kGameArea = {-550, -440, 230, 62};

// Hand place s (0-17): the centre of a lying tile, upper row 0-8, lower 9-17.
constexpr Offset HandPlace(int slot) { return {-346 + 40 * (slot % 9), slot < 9 ? 21 : 41}; }

// Side places 36, 38 and 40 (index 0-2), tile centres.
inline constexpr Offset kSidePlaces[3] = {{-506, -20}, {-506, -419}, {-506, -341}};
// The lead mark's centre beside side place 40 and beside side place 38.
inline constexpr Offset kLeadMarkBeside40 = {-454, -339};
inline constexpr Offset kLeadMarkBeside38 = {-454, -417};

// The turn marker (182, 23 x 6), read in (-489, -28)-(-417, -12).
inline constexpr Offset kTurnMarker = {-470, -23};  // top-left

// The side markers and the rectangles where their colour is counted.
inline constexpr Box kSide42 = {-245, -354, -237, -349};
inline constexpr Box kSide43 = {-62, -305, -46, -298};

// The count boxes: the first number in the upper or the lower row, the
// board count beside the board.
inline constexpr Box kCountUpper = {-228, -427, -211, -414};
inline constexpr Box kCountLower = {-228, -349, -211, -336};
inline constexpr Box kBoardCount = {-51, -299, -23, -286};

// The open ends 44-47: the rectangle that tells a tile along the line from a
// double across it, the outer half of a tile along the line (A) and the
// upper or left half of a double across it (B).
struct EndPlace {
  Box test;
  Offset a, b;
  bool lineIsHorizontal;  // ends 44 and 46
  int inward;             // the direction towards the centre along the line: +1 or -1
};
inline constexpr EndPlace kEnds[4] = {
    {{-158, -379, -149, -377}, {-153, -366}, {-152, -375}, true, +1},
    {{-90, -416, -88, -409}, {-78, -410}, {-87, -409}, false, +1},
    {{-11, -379, -2, -377}, {-5, -366}, {-4, -375}, true, -1},
    {{-90, -323, -88, -316}, {-78, -321}, {-87, -320}, false, -1},
};
// The empty-centre pictures are centred here, inside the rectangle where they
// are read, (-86, -373)-(-72, -361).
inline constexpr Offset kCentreMark = {-79, -367};
// Point 43: a click there shows the hidden cross of ends.
inline constexpr Offset kShowCrossButton = {-11, -422};
// Where the program clicks to choose an end (points 44-47), and the lone
// tile beside an empty board: point 38 while place 40 is empty, else point 40.
inline constexpr Offset kEndPoints[4] = {{-153, -366}, {-82, -411}, {-5, -367}, {-78, -322}};
inline constexpr Offset kLonePoint38 = {-533, -321};
inline constexpr Offset kLonePoint40 = {-533, -244};
// A click within this many pixels of a point, along each axis, hits it.
inline constexpr int kPointReach = 12;

// Game buttons, top-left corners (each inside its read rectangle, centred
// on its click point).
inline constexpr Offset kButton49 = {-270, -68};   // 183, read in (-304, -74)-(-214, -51)
inline constexpr Offset kButton50 = {-273, -81};   // 184, read in (-294, -88)-(-234, -64)
inline constexpr Offset kButton56 = {-272, -57};   // 231, read in (-292, -64)-(-230, -38)
inline constexpr Offset kButton61 = {-272, -119};  // 184, read in (-294, -126)-(-234, -101)
// Point 51: a click there closes the end-of-game panel.
inline constexpr Offset kContinueButton = {-262, -31};

// The end-of-game panel: its ground, its title (202, read in
// (-324, -324)-(-203, -254)), the tokens (read at the title's centre +
// (33, 106)-(66, 118)) and the win panel (195, read in (-240, -294)-(-183, -251)).
inline constexpr Box kPanel = {-305, -325, -190, -185};
inline constexpr Offset kGameOverTitle = {-300, -318};
inline constexpr Offset kWinPanel = {-236, -290};
constexpr Box ScoreRect() {
  return {kGameOverTitle.dx + 21 + 33, kGameOverTitle.dy + 7 + 106, kGameOverTitle.dx + 21 + 66,
          kGameOverTitle.dy + 7 + 118};
}

// The in-game play-again banner: its cap centred on the anchor, the dark
// band and the orange marks that the two checks count.
inline constexpr Offset kBannerCap = {-3, -12};  // top-left of the 7 x 25 cap
inline constexpr Box kBannerBand = {30, -10, 150, 12};
inline constexpr Box kBannerOrange = {20, 14, 30, 26};
// A decoy banner is centred here instead, in reach of the 50 x 50 box around the anchor.
inline constexpr Offset kDecoyCentre = {15, 0};

// The play zone: the check rectangle of move playing, and the drop targets.
// A tile dropped in the zone (the check rectangle reaching down over the
// drop target below it) is played.
inline constexpr Box kCheckRect = {-414, -270, -115, -71};
inline constexpr Box kPlayZone = {-414, -270, -115, -58};
inline constexpr Offset kDropTargetEnds = {-264, -64};   // ends 44-46 and leads
inline constexpr Offset kDropTargetBottom = {-264, -260};
// Where the marks are painted: the zone's left part, clear of the panel.
inline constexpr Box kMarkArea = {-412, -268, -312, -75};

}  // namespace layout
