#pragma once
// The engine as a player, fed as the main dialog feeds it: the memory reset
// on every view of a new hand (empty centre, seven tiles in the hand), the
// hand's tiles struck out of the tiles left on every view, AutoPlay set,
// GetBestMove asked with the view and the two numbers beside the board on its
// turn, and shown the end-of-game panel when a game is over.
//
// The engine's memory is process-wide, so only one EnginePlayer may play at a time.

#include "engine/Engine.h"
#include "tools/game/Player.h"

namespace game {

class EnginePlayer : public Player {
 public:
  // Starts from the program-start state, as the main dialog does at set-up.
  EnginePlayer();
  std::string Name() const override { return "engine"; }
  void Observe(const ScreenString& view) override;
  MoveList Choose(const Decision& decision) override;

 private:
  Engine engine_;
};

}  // namespace game
