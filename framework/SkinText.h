#pragma once
// Where and how the skinned dialog writes its five text slots (white text,
// no background, one line from the slot's top-left corner), shared with the
// probe that reads the slots back from the screen.
#include <windows.h>

#include <string>

inline constexpr char kSkinTextFace[] = "Arial";
inline constexpr int kSkinTextPoints = 10;
inline constexpr UINT kSkinTextFormat = DT_SINGLELINE | DT_LEFT | DT_TOP;
inline constexpr COLORREF kSkinTextColour = RGB(255, 255, 255);

// Slot 0-4 (status, clock, games, wins, tokens) in a client area w x h.
inline RECT SkinTextRect(int slot, LONG w, LONG h) {
  switch (slot) {
    case 0: return RECT{9, h - 19, w - 75, h - 2};
    case 1: return RECT{w - 59, h - 19, w, h - 4};
    case 2: return RECT{w - 215, h - 138, w - 116, h - 125};
    case 3: return RECT{w - 115, h - 138, w - 5, h - 125};
    default: return RECT{w - 215, h - 122, w - 5, h - 107};
  }
}

// The size is in points at 96 pixels per inch, whatever the screen's.
inline LOGFONTA SkinTextFont(const std::string& faceName, int points, BOOL bold, BOOL italic) {
  LOGFONTA font{};
  font.lfHeight = -::MulDiv(points, 96, 72);
  font.lfWeight = bold ? FW_BOLD : FW_NORMAL;
  font.lfItalic = italic ? TRUE : FALSE;
  font.lfCharSet = DEFAULT_CHARSET;
  font.lfOutPrecision = OUT_DEFAULT_PRECIS;
  font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  font.lfQuality = PROOF_QUALITY;
  font.lfPitchAndFamily = DEFAULT_PITCH;
  faceName.copy(font.lfFaceName, LF_FACESIZE - 1);
  return font;
}
