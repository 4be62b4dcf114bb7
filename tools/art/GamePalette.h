#pragma once
// The colours of the game's own drawing. The program reads them as
// 0x00BBGGRR values (red in the low byte); FromBgr turns such a value into
// this canvas's 0xRRGGBB. The reference colours are what the program's
// readers look for; the drawn colours are what the simulated game paints,
// kept inside each reader's tolerance but away from the reference, so that
// a reader with too small a tolerance misses them.
#include <cstdint>

#include "tools/art/Canvas.h"

constexpr Rgb FromBgr(std::uint32_t bgr) {
  return ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF);
}

namespace game_palette {

// What the readers look for, with their tolerances.
constexpr Rgb kTileEdge = FromBgr(0x7198A1);        // tol 10 (hand), 0 (exact hand, side tiles)
constexpr Rgb kIvory = FromBgr(0xADE0EA);           // tol 115 (hand pips), 10 (ends)
constexpr Rgb kYellow = FromBgr(0x03CBFF);          // tol 10
constexpr Rgb kEndTest = FromBgr(0x041278);         // tol 10
constexpr Rgb kEndColourTest = FromBgr(0xCBC48B);   // tol 15
constexpr Rgb kSide42 = FromBgr(0x05147A);          // tol 2
constexpr Rgb kSide43 = FromBgr(0x03116A);          // tol 2
constexpr Rgb kSmallInk = FromBgr(0x9CCBDA);        // tol 70
constexpr Rgb kLargeInk = FromBgr(0x00CCFF);        // tol 60
constexpr Rgb kBannerDark = FromBgr(0x212121);      // tol 5
constexpr Rgb kBannerOrange = FromBgr(0x0096FF);    // tol 35
constexpr Rgb kMarkExact = FromBgr(0x6FBFD9);       // tol 0
constexpr Rgb kMarkNear = FromBgr(0xC9EAFD);        // tol 20
constexpr Rgb kWarning1 = FromBgr(0xBAE8F3);        // tol 2, 3 pixels
constexpr Rgb kWarning2 = FromBgr(0x9DDBEC);        // tol 4, 2 pixels
constexpr Rgb kWarning3 = FromBgr(0x92B39F);        // tol 3, 2 pixels
constexpr Rgb kWarning4 = FromBgr(0x6F8DC6);        // tol 3, 2 pixels
constexpr Rgb kBlack = 0x000000;

// What the game paints.
constexpr Rgb kFelt = 0x1E5A3C;
constexpr Rgb kFeltEdge = 0x123D28;
constexpr Rgb kPage = 0x2B3550;
constexpr Rgb kIvoryDrawn = 0xE3E7B4;               // tile faces: 7 off ivory on each channel
constexpr Rgb kTileShade = 0x8C8262;                // a face's lower rim: within 115 of ivory, 94 off
constexpr Rgb kTileOutline = 0x3C3226;
constexpr Rgb kPip = 0x101418;                      // far outside 115 of ivory, 20 of yellow
constexpr Rgb kYellowDrawn = 0xF8C40A;              // 7 off yellow on each channel
constexpr Rgb kEndTestDrawn = 0x701A0C;             // 8 off 0x041278 on each channel
constexpr Rgb kEndColourDrawn = 0x97B8BF;           // 12 off 0xCBC48B on each channel
constexpr Rgb kSide42Drawn = 0x7C1405;              // 2 off on red
constexpr Rgb kSide43Drawn = 0x681103;              // 2 off on red
constexpr Rgb kSide42Up = 0x7E1405;                 // the marker pointing up: 4 off on red
constexpr Rgb kSide43Up = 0x661103;                 // 4 off on red
constexpr Rgb kLargeInkDrawn = 0xF0DC2E;            // within 60 of the large ink, 46 off on blue
constexpr Rgb kLargeBox = 0x6A3A0A;                 // the count boxes' ground
constexpr Rgb kSmallInkDrawn = 0xE8D86A;            // within 70 of the small ink, 50 off on blue
constexpr Rgb kPanel = 0x2A1E40;                    // the end-of-game panel's ground
constexpr Rgb kBannerDarkDrawn = 0x232323;          // 2 off the dark reference
constexpr Rgb kBannerNotDark = 0x30302C;            // a decoy's band: neither dark nor black
constexpr Rgb kBannerOrangeDrawn = 0xE8AA1E;        // within 35 of the orange reference
constexpr Rgb kBannerNotOrange = 0xB04C8C;          // a decoy's marks: far from orange
constexpr Rgb kMarkNearDrawn = 0xF0E0BD;            // within 20 of 0xC9EAFD

}  // namespace game_palette
