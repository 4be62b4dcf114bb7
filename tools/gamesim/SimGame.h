#pragma once
// The simulated game played: hands of the headless rules between the player
// (seat 0, who plays through the window) and one of the match players, games
// to the target score, the end-of-game panel and the "Play Again?" offer.
// Input arrives as clicks and drops at points relative to the anchor; the
// game writes what it shows into the scene and tells what happens through
// the log.
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "tools/game/Player.h"
#include "tools/game/Rng.h"
#include "tools/game/Round.h"
#include "tools/gamesim/InputMeaning.h"
#include "tools/gamesim/Layout.h"
#include "tools/gamesim/Scene.h"

namespace gamesim {

struct GameSettings {
  std::uint64_t seed = 1;             // the deals and the random dialogs
  std::string opponent = "greedy";    // random, greedy or engine
  int opponentDelayMs = 300;          // before each move of the opponent
  int playAgainDelayMs = 1000;        // from the end of a game to "Play Again?"
  Marks marks = Marks::Small;         // what the play zone shows on the player's turn
  int dialogPercent = 0;              // chance of a random dialog after each move of the opponent
  int lone = 0;                       // 38 or 40: a lead lies beside the empty board there until the next play
  int firstLeader = 0;                // who leads the first hand of the first game: 0 the player
  int target = 150;
};

// Shows the board's open ends and their counted flags in the scene.
void ShowEnds(const game::Board& board, Scene& scene);

// Changes the settings named in the words ("seed=5 opponent=random ..."); on
// a bad word nothing changes and the reason comes back; "" on success.
std::string ApplyGameKeys(GameSettings& settings, const std::string& words);

class SimGame {
 public:
  using Log = std::function<void(const std::string&)>;

  // Deals the first hand of the first game.
  SimGame(const GameSettings& settings, std::uint32_t now, Log log);
  ~SimGame();

  // A click of the primary button with that meaning: selects an open end or
  // the lone tile on the player's turn, presses a game button (after a hand
  // it deals the next) or closes the end-of-game panel.
  void Press(const ClickMeaning& meaning, std::uint32_t now);
  // A drag of the primary button released at `to`: plays the hand tile of
  // the scene it started on, when it ends in the play zone.
  void Drop(layout::Offset from, layout::Offset to, std::uint32_t now, const Scene& scene);
  // A button of one of the game's dialogs was pressed (the dialog is closed by the caller).
  void Answer(Dialog dialog, std::uint32_t now);
  // Moves the opponent and offers "Play Again?" when they are due; true
  // when the scene changes.
  bool Tick(std::uint32_t now, Scene& scene);
  // Shows a game button until it is pressed, or takes it away.
  void RequestButton(int button, bool shown);
  // Writes what the game shows into the scene (hand, ends, turn, counts,
  // buttons, panel, side places, empty centre, marks); the rest is left.
  void Paint(Scene& scene) const;
  // The figures of the games so far, one "name value" per line.
  std::vector<std::string> Figures() const;

 private:
  enum class Phase { Playing, HandOver, GameOver };

  void StartGame(std::uint32_t now);
  void StartHand(std::uint32_t now);
  void BeginTurn(std::uint32_t now);
  void AfterPlay(int seat, int points, std::uint32_t now);
  void EndHand(std::uint32_t now);
  void EndGame(int winner, std::uint32_t now);
  void OpponentMoves(std::uint32_t now, Scene& scene);
  bool LoneShown() const;
  std::set<int> Buttons() const;
  void Reject(int slot, const std::string& target, const std::string& reason);

  GameSettings settings_;
  Log log_;
  game::Rng deals_;
  game::Rng dialogs_;
  std::unique_ptr<game::Player> opponent_;
  std::unique_ptr<game::Round> round_;
  Phase phase_ = Phase::Playing;
  int leader_ = 0;
  int score_[2] = {0, 0};
  int selected_ = -1;  // 44-47 an open end, 38 or 40 the lone tile
  std::uint32_t opponentDue_ = 0;
  std::uint32_t playAgainDue_ = 0;
  bool playAgainOffered_ = false;
  bool panelShown_ = false;
  std::set<int> requested_;
  int games_ = 0, hands_ = 0, plays_ = 0, rejected_ = 0, outside_ = 0, wins_ = 0, losses_ = 0;
  // Drags of a hand tile, and those released on a mark the play zone showed.
  int drops_ = 0, dropsOnMark_ = 0;
  int tokens_ = 0, lastTokens_ = 0, lastWinner_ = -1;
};

}  // namespace gamesim
