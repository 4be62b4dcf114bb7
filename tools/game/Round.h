#pragma once
// One hand of the game, from the deal to a domino or a block.

#include <array>
#include <vector>

#include "tools/game/Board.h"
#include "tools/game/Hand.h"
#include "tools/game/Rng.h"

namespace game {

inline constexpr int kDealSize = 7;
inline constexpr int kLead = -1;  // Play::end of a lead onto the empty board

struct Play {
  int place = -1;    // hand place 0-17 of the tile
  int end = kLead;   // EndIndex, or kLead
  friend bool operator==(const Play&, const Play&) = default;
};

// Rounds to the nearest multiple of 5 (3 and 4 round up).
constexpr int RoundToFive(int pips) { return (pips + 2) / 5 * 5; }

class Round {
 public:
  Round(Hand first, Hand second, std::vector<Tile> boneyard, int leader);
  // Seven tiles each from a shuffled set; the other fourteen form the boneyard.
  static Round Deal(Rng& rng, int leader);

  int ToMove() const { return toMove_; }
  bool IsOver() const { return over_; }
  const Board& GetBoard() const { return board_; }
  const Hand& HandOf(int player) const { return hands_[player]; }
  int BoneyardSize() const { return static_cast<int>(boneyard_.size()); }

  // Plays open to the player to move: hand places in order, ends in order.
  std::vector<Play> LegalPlays() const;
  // The game draws for the player to move until a tile fits, the boneyard is
  // empty or the hand is full. Returns how many tiles were drawn.
  int DrawUntilPlayable();
  // Makes a legal play and returns the points it scores.
  int Apply(Play play);
  // The player to move cannot play; a second pass in a row blocks the hand.
  void Pass();

  // Once over: who scores the opponent's pips, and how many points.
  bool IsBlocked() const { return blocked_; }
  int Winner() const { return winner_; }  // -1: blocked with equal pip totals
  int Bonus() const { return bonus_; }

 private:
  void End(int winner, int loserPips);

  Board board_;
  std::array<Hand, 2> hands_;
  std::vector<Tile> boneyard_;  // drawn from the back
  int toMove_;
  int passes_ = 0;
  bool over_ = false;
  bool blocked_ = false;
  int winner_ = -1;
  int bonus_ = 0;
};

}  // namespace game
