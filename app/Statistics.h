#pragma once
// The end-of-game count (games, wins, tokens) and the engine's tile tracking
// fed from each reading. Portable: what the screen shows beyond the
// ScreenString comes through GameFacts, asked only when needed.
#include "screen/ScreenString.h"

// The panel's labels (text slots 2-4), each followed by its count.
inline constexpr const char* kStatisticsLabels[3] = {"Games: ", "Wins: ", "Tokens: "};

class GameFacts {
 public:
  virtual ~GameFacts() = default;
  virtual bool IsForeground() = 0;
  // The game area lies in the left third of the screen (the game finder's note).
  virtual bool InLeftThird() = 0;
  // The end-of-game panel shows the win marker.
  virtual bool HasWinMarker() = 0;
  // The tokens shown in the end-of-game panel; 0 when none is read.
  virtual int ReadTokens() = 0;
};

// Counts an end-of-game panel once: true when the counters changed. The
// count is armed again by a reading without the panel while the game window
// is in the foreground.
bool CountGameEnd(const ScreenString& s, GameFacts& facts);

// The empty centre of a new hand with exactly seven tiles in the hand.
bool IsNewHand(const ScreenString& s);

// On a new hand: a fresh tile memory and no marks. Then every tile seen
// beside the board or in the hand is struck from the tiles left.
void TrackSeenTiles(const ScreenString& s);
