#pragma once
// The engine's memory of the current game: one instance for the process,
// shared by every Engine object and read by the board display.

#include <array>
#include <cstdint>
#include <string>

#include "engine/TileCodes.h"

using TileArray = std::array<std::string, TILE_COUNT>;

struct EngineState {
  TileArray TilesLeft;      // tiles not yet seen in our hand or beside the board
  TileArray UnseenTiles;    // tiles the opponent may reply with
  std::string MissingPips;  // pips the opponent is taken not to hold
  std::string PassedPips;   // pips our last recorded play left showing
  std::string ScoringHints; // pip, pip, score code per hand tile that scores now
  bool FirstLead = true;
  bool CountFives = true;
  int32_t LastMoveTarget = -1;
  int32_t LastMoveSlot = -1;
  int32_t LastOpponentCount = 18;
  // 29, not 28: the first decision's count (at most 28) always differs.
  int32_t LastTilesLeftCount = 29;

  friend bool operator==(const EngineState&, const EngineState&) = default;
};

// The one instance.
extern EngineState g_EngineState;

// Puts the state back to its program-start values (for tests and tools).
void ResetEngineState();
