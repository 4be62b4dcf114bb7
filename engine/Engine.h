#pragma once
// The dominoes engine: decides a move from one ScreenString and the two
// numbers read beside the board. Its memory of the game lives in the
// process-wide EngineState, not in this object.

#include <cstdint>

#include "engine/EngineState.h"
#include "engine/TileCodes.h"
#include "screen/ScreenString.h"

class Engine {
 public:
  Engine();
  virtual ~Engine();

  // Stored by GetBestMove at the start of every call.
  int32_t BoardCount = 0;
  int32_t OpponentCount = 0;

  // Codecs: defined for every character.
  static char PipOf(char c);        // pip an end offers to the next tile
  static int EndValue(char c);      // points the end adds to the board count
  static char DoubleOf(char c);     // end char of the double of that pip
  static bool IsDoubleEnd(char c);  // the end is a double lying across
  static char ScoreCode(int points);

  // Queries on a ScreenString of at least 102 characters; none changes it.
  static bool HasBoardTiles(const ScreenString& state);
  static bool AreEndsEmpty(const ScreenString& state);
  static int FindHighestDouble(const ScreenString& state);
  static int FindHeaviestTile(const ScreenString& state);
  static bool TileFitsEnd(int tilePos, int endPos, const ScreenString& state);
  static bool IsEndCounted(int endPos, const ScreenString& state);
  static int FindTileInHand(char c0, char c1, const ScreenString& state);
  static ScreenString CopyHandSlots(const ScreenString& state);
};
