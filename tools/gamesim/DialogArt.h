#pragma once
// The game's dialogs as their windows show them: a message and the answer
// buttons (the recognition pictures of tools/art) in the client area.
#include <vector>

#include "tools/art/Canvas.h"
#include "tools/gamesim/Scene.h"
#include "tools/gamesim/SimController.h"

namespace gamesim {

inline constexpr int kDialogClientWidth = 280, kDialogClientHeight = 90;

struct DialogButton {
  int id;              // the picture's resource id
  int x, y;            // top-left in the client area
  const char* choice;  // the answer, as the input log writes it
};

// One button, or both choices where the dialog offers two.
std::vector<DialogButton> DialogButtons(Dialog dialog);

Canvas DrawDialogClient(Dialog dialog);

// Where a dialog window of that outer size stands on a screen of that size:
// beside the game area of the game window, clear of every place the program
// reads (captures copy the screen, so a dialog over the game would hide it),
// each dialog in a slot of its own.
Point DialogScreenPlace(Dialog dialog, const WindowRect& game, Point anchor, int width, int height, int screenWidth,
                        int screenHeight);

}  // namespace gamesim
