#pragma once
// The program's colours, in one place: change one here and rebuild.
#include "tools/art/Canvas.h"

namespace palette {

// Dialog skin
constexpr Rgb kSkinTop = 0x232B3A;
constexpr Rgb kSkinBottom = 0x141923;
constexpr Rgb kPanelEdgeLight = 0x4A5870;
constexpr Rgb kPanelEdgeDark = 0x0A0D13;
constexpr Rgb kFeltTop = 0x1F5A43;
constexpr Rgb kFeltBottom = 0x174634;
constexpr Rgb kTextPanel = 0x0E121A;
constexpr Rgb kStatusStrip = 0x0B0E14;
constexpr Rgb kAccent = 0xE0A030;

// Buttons
constexpr Rgb kButtonTop = 0x4F79B8;
constexpr Rgb kButtonBottom = 0x2C4D80;
constexpr Rgb kButtonHoverTop = 0x6C98DA;
constexpr Rgb kButtonHoverBottom = 0x3A62A0;
constexpr Rgb kButtonDownTop = 0x1E3560;
constexpr Rgb kButtonDownBottom = 0x2C4D80;
constexpr Rgb kButtonBorder = 0x0B1220;
constexpr Rgb kButtonHoverBorder = 0xF2C25A;
constexpr Rgb kStopTop = 0xC4503C;
constexpr Rgb kStopBottom = 0x8A2A1E;
constexpr Rgb kStopHoverTop = 0xE26A52;
constexpr Rgb kStopHoverBottom = 0xA83826;
constexpr Rgb kStopDownTop = 0x6A1E14;
constexpr Rgb kDisabledTop = 0x4A4E56;
constexpr Rgb kDisabledBottom = 0x3A3D44;
constexpr Rgb kDisabledText = 0x8A8E96;
constexpr Rgb kButtonText = 0xF4F6FA;

// Tiles and board pictures
constexpr Rgb kIvory = 0xF6F0DC;
constexpr Rgb kTileEdge = 0x2A2418;
constexpr Rgb kDivider = 0x9A9078;
constexpr Rgb kPip = 0x14181E;
constexpr Rgb kPipEdge = 0x6E6A60;
constexpr Rgb kHandTint = 0xCFE2FF;
constexpr Rgb kHintTint = 0xFFC44D;
constexpr Rgb kMarkTint = 0xF2B0B0;
constexpr Rgb kCross = 0x123A2A;
constexpr Rgb kCrossEdge = 0x2E7A5A;
constexpr Rgb kMarker = 0xFFB020;
constexpr Rgb kMarkerEdge = 0x5A3000;
constexpr Rgb kScore = 0xF0C040;
constexpr Rgb kScoreText = 0x2A1800;
constexpr Rgb kNoHint = 0x33404F;
constexpr Rgb kNoHintText = 0xDDE4EE;

}  // namespace palette
