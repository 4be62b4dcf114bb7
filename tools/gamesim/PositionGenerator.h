#pragma once
// Random positions for the simulated game: a game of the headless rules
// stopped at a random moment, seen from the first seat, with random flags,
// dialogs, side tiles, lead mark, counts, tokens, marks and a random place
// of the game area in the window's client area. The same seed gives the same
// position.
#include <cstdint>

#include "tools/gamesim/Scene.h"
#include "tools/gamesim/SceneRenderer.h"

namespace gamesim {

struct Position {
  Scene scene;
  Point anchor;
};

// The game area and the places the program reads around it lie wholly inside
// the client area (window-relative, as the anchor), never under the window's
// frame, when it is large enough; else the area is centred in it.
Position GeneratePosition(std::uint64_t seed, const WindowRect& client);

}  // namespace gamesim
