#pragma once
// A player's view of the game written as a ScreenString, the way the screen
// reader writes it, and the MoveList form of a play.

#include <cstdint>
#include <vector>

#include "screen/ScreenString.h"
#include "tools/game/Board.h"
#include "tools/game/Hand.h"
#include "tools/game/Round.h"

namespace game {

// Hand places with their gaps, each tile higher pip first; the ends and,
// on the player's turn, their counted flags and the exact hand.
ScreenString RenderView(const Board& board, const Hand& hand, bool myTurn);

// The view off the turn with the end-of-game panel shown.
ScreenString RenderGameOver(const Board& board, const Hand& hand);

// {slot} for a lead, {end position, slot} for a play on an open end.
MoveList ToMoveList(Play play);

}  // namespace game
