#pragma once
// What a step does with one reading. A reading taken while a window covered
// the game shows that window in places, not the game: it goes nowhere. No
// count, no tile tracking, no board picture, no move, so that neither the
// counters nor the engine's memory of the game learn from it. Portable: the
// dialog's steps give the effects.
#include <optional>
#include <utility>

#include "engine/Engine.h"
#include "engine/EngineState.h"
#include "screen/CoverRule.h"
#include "screen/ScreenString.h"

class ReadingSteps {
 public:
  virtual ~ReadingSteps() = default;
  // The statistics and the tile tracking fed from the reading.
  virtual void UpdateStats(const ScreenString& s) = 0;
  // The board picture shows the reading.
  virtual void ShowReading(const ScreenString& s) = 0;
  // The opponent's tile count and the board count, read in the row that
  // position 42 names.
  virtual std::pair<int, int> ReadScores(char countRow) = 0;
};

// The engine's choice from a reading, with its record as it was just before
// choosing: the move is taken as made, so a move that was not made is
// forgotten from that record.
struct ReadingChoice {
  MoveList moves;
  EngineState beforeChoice;
};

// Takes a reading on, in the steps' order: the statistics and the tile
// tracking, the board picture, then the engine's choice (which runs the
// engine's own tracking). A reading whose capture was covered gives no
// choice and changes nothing: the board picture keeps the last reading that
// was not covered.
std::optional<ReadingChoice> TakeReading(const ScreenString& s, CoverKind captureCover, Engine& engine,
                                         ReadingSteps& steps);
