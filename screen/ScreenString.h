#pragma once
// The ScreenString: the game as one text of 8-bit characters, one fixed fact
// of the screen per position. Written by the screen reader, read by the
// engine, the play loop, the statistics and the board display.
//
// Positions 0-249 form one index space shared with the game's click points,
// the board display's marker places and the engine's move codes.

#include <cstdint>
#include <string>
#include <vector>

using ScreenString = std::string;

// A decision as positions of the same space: {} nothing to do, {action code},
// {hand slot} a lead, or {target, hand slot} a play.
using MoveList = std::vector<int32_t>;

// A reading of a found game has exactly this many characters (0-101).
inline constexpr int SCREENSTRING_LENGTH = 102;
// The blank string and the position space have this many.
inline constexpr int SCREENSTRING_CAPACITY = 250;

// Ranges give their first position; their widths follow.
inline constexpr int POS_HAND = 0;                 // 18 tile places, slot s at 2s, 2s+1
inline constexpr int HAND_SLOT_COUNT = 18;
inline constexpr int POS_SIDE_TILE_BOTTOM = 36;    // 36-37
inline constexpr int POS_SIDE_TILE_UPPER = 38;     // 38-39, move target 38
inline constexpr int POS_SIDE_TILE_LOWER = 40;     // 40-41, move target 40
inline constexpr int POS_COUNT_ROW = 42;           // 'U' or 'D'
inline constexpr int POS_ENDS_VIEW = 43;           // 'D' ends shown, 'U' not
inline constexpr int POS_ENDS = 44;                // 44-47
inline constexpr int POS_END_LEFT = 44;
inline constexpr int POS_END_TOP = 45;
inline constexpr int POS_END_RIGHT = 46;
inline constexpr int POS_END_BOTTOM = 47;
inline constexpr int POS_MY_TURN = 48;
inline constexpr int POS_GAME_BUTTON_A = 49;
inline constexpr int POS_GAME_BUTTON_B = 50;
inline constexpr int POS_GAME_OVER = 51;
inline constexpr int POS_PLAY_AGAIN = 52;
inline constexpr int POS_WAITING_FOR_PLAYER = 53;
inline constexpr int POS_JOINING_PLAYER = 54;
inline constexpr int POS_MISSING_PLAYER = 55;
inline constexpr int POS_GAME_BUTTON_C = 56;
inline constexpr int POS_END_COUNTED = 57;         // 57-60, one per end 44-47
inline constexpr int POS_GAME_BUTTON_D = 61;
inline constexpr int POS_WARNING = 62;
inline constexpr int POS_CENTRE_EMPTY = 63;
inline constexpr int POS_EXTEND_TURN_TIME = 64;
inline constexpr int POS_LEAD_MARK = 65;
inline constexpr int POS_EXACT_HAND = 66;          // 66-101, slot s at 66+2s, 67+2s

// 250 '.' characters: what the reader returns when no game is found.
inline const ScreenString BlankScreenString(SCREENSTRING_CAPACITY, '.');

// True for every character a ScreenString may hold.
constexpr bool IsScreenStringChar(char c) {
  return (c >= '0' && c <= '6') || (c >= 'a' && c <= 'g') || c == '.' || c == 'X' ||
         c == 'U' || c == 'D' || c == 'Y' || c == 'W' || c == 'B';
}
