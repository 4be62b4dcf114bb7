#pragma once
// The dominoes engine: decides a move from one ScreenString and the two
// numbers read beside the board. Its memory of the game lives in the
// process-wide EngineState, not in this object.
//
// Every operation reads positions below 102 only; GetBestMove answers {} for
// a string shorter than that, the others expect a full reading.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/EngineState.h"
#include "engine/TileCodes.h"
#include "screen/ScreenString.h"

// The last hand slot: slots are the even positions 0-34.
inline constexpr int LAST_HAND_SLOT = POS_HAND + 2 * (HAND_SLOT_COUNT - 1);

// Eight characters: the four open ends (left, top, right, bottom) and their
// counted flags, 'Y' counted.
using EndsString = std::string;

// One play: target 44-47 an open end, 38/40 the lone side tile, target equal
// to the slot a lead. (-1, -1) when a choice finds nothing.
struct MovePair {
  int32_t Target = -1;
  int32_t Slot = -1;
  bool Found() const { return Target > -1; }
  bool operator==(const MovePair&) const = default;
};

// A per-tile search result: the count scored and where; (-1, -1) for none.
struct ScorePair {
  int32_t Score = -1;
  int32_t Pos = -1;
  bool operator==(const ScorePair&) const = default;
};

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
  // A tile fits an end char when the end is not '.' and either half shows
  // the end's pip.
  static bool TileFits(char c0, char c1, char end);

  // Queries on a ScreenString of at least 102 characters; none changes it.
  static bool HasBoardTiles(const ScreenString& state);
  static bool AreEndsEmpty(const ScreenString& state);
  static int FindHighestDouble(const ScreenString& state);
  static int FindHeaviestTile(const ScreenString& state);
  static bool TileFitsEnd(int tilePos, int endPos, const ScreenString& state);
  static bool IsEndCounted(int endPos, const ScreenString& state);
  static int FindTileInHand(char c0, char c1, const ScreenString& state);
  static ScreenString CopyHandSlots(const ScreenString& state);

  // Tile tracking (TileTracking.cpp).
  static void ResetGameMemory();
  static int CountTilesLeft();
  static bool IsPipUnseen(char c);
  static int CountPlayableExcept(int skipSlot, const ScreenString& state, const EndsString& ends);
  static int CountUnseenPlayable(const ScreenString& state, const EndsString& ends);
  static void MarkTileSeen(int pos, const ScreenString& state);
  static void RebuildUnseenTiles(const ScreenString& state);
  static void DropTilesWithMissingPips();
  static void AddMissingPip(char c);
  static void AddPassedPip(char c);
  static void MergePassedPips(const ScreenString& state);
  static void AddExhaustedPips();
  static void RememberLastMove(int32_t target, int32_t slot);
  // The tracking step of a decision, on the hand as read; answers the
  // tiles-left count it saw.
  int TrackTiles(const ScreenString& state);

  // Fives scoring (FivesScoring.cpp).
  static int GetBoardCount(const EndsString& ends, bool halve);
  static int ScoreTileOnEnds(const std::string& tile, const EndsString& ends);
  int ScoreAfterPlay(int slot, int target, const ScreenString& state) const;
  static int CountUnseenScoring(const EndsString& ends);
  static double AverageUnseenScore(const EndsString& ends);
  static void AddScoringHint(int slot, int points, const ScreenString& state);
  static int CountFits(int skipSlot, const ScreenString& state, const EndsString& ends);

  // Greedy scoring move and opening table (GreedyScoring.cpp).
  ScorePair BestEndForTile(int slot, const ScreenString& state) const;
  static int BestLeadTile(const ScreenString& state);
  ScorePair BestPlayOnBoardTiles(int slot, const ScreenString& state) const;
  MovePair FindBestScoringMove(const ScreenString& state) const;
  static MovePair ChooseOpeningTile(const ScreenString& state);
  static MovePair PreferMove(MovePair first, MovePair second, const ScreenString& state);
  static MovePair AvoidRepeatedMove(MovePair move, const ScreenString& state);

  // Checked lead choice and move record (LeadChoice.cpp).
  static int BestLeadTileChecked(const ScreenString& state);
  static void RecordChosenMove(int32_t target, int32_t slot, const ScreenString& state);

  // Play simulation (PlaySimulation.cpp): the ends after the play, or none.
  static std::optional<EndsString> ApplyPlay(const ScreenString& state, int target, int slot);

  // Reply evaluators (ReplyEvaluators.cpp): -1 (-1.0) when there is no play.
  static int CountUnseenScoringAfterPlay(int target, int slot, const ScreenString& state);
  static double AverageUnseenScoreAfterPlay(int target, int slot, const ScreenString& state);
  static int CountPlayableAfterPlay(int target, int slot, const ScreenString& state);
  static int PointsForPlay(int target, int slot, const ScreenString& state);

  // Move searchers (MoveSearchers.cpp).
  static MovePair FindSafestMove(const ScreenString& state);
  static MovePair FindSafeScoringMove(const ScreenString& state);
  static MovePair FindBlockingMove(const ScreenString& state);
  static MovePair FindMobileMove(const ScreenString& state, bool byFits, int minimum);

  // Move choice driver (MoveChoice.cpp).
  MoveList GetBestMove(ScreenString state, int32_t opponentCount, int32_t boardCount);
  static MovePair BestDoubleLead(const ScreenString& state);
  MovePair BestScoringMoveChecked(const ScreenString& state) const;
};

// The codecs every scoring loop runs on, inline for speed.
inline char Engine::PipOf(char c) {
  if (c >= '0' && c <= '6') return c;
  if (c >= 'a' && c <= 'g') return static_cast<char>('0' + (c - 'a'));
  return '.';
}

inline int Engine::EndValue(char c) {
  if (c >= '0' && c <= '6') return c - '0';
  if (c >= 'a' && c <= 'g') return 2 * (c - 'a');
  return 0;
}

inline bool Engine::TileFits(char c0, char c1, char end) {
  const char pip = PipOf(end);
  return pip != '.' && (c0 == pip || c1 == pip);
}
