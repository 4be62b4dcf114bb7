#include "tools/gamesim/DialogArt.h"

#include <algorithm>

#include "res/resource.h"
#include "tools/art/GameArt.h"
#include "tools/gamesim/Layout.h"

namespace gamesim {
namespace {

const char* Message(Dialog dialog) {
  switch (dialog) {
    case Dialog::PlayAgain: return "PLAY AGAIN?";
    case Dialog::Waiting: return "WAITING FOR A PLAYER";
    case Dialog::Joining: return "A PLAYER WANTS TO JOIN";
    case Dialog::Missing: return "YOUR PARTNER HAS LEFT";
    case Dialog::Warning: return "WARNING!";
    case Dialog::Extend: return "YOUR TURN TIME IS UP";
  }
  return "";
}

}  // namespace

std::vector<DialogButton> DialogButtons(Dialog dialog) {
  switch (dialog) {
    case Dialog::PlayAgain: return {{IDB_ANSWER_PLAY_AGAIN, 130, 56, "yes"}};
    case Dialog::Waiting: return {{IDB_ANSWER_WAITING, 130, 55, "ok"}};
    case Dialog::Joining: return {{IDB_ANSWER_JOIN_ALLOW, 80, 55, "allow"}, {IDB_ANSWER_JOIN_DENY, 180, 55, "deny"}};
    case Dialog::Missing: return {{IDB_ANSWER_PLAY_ROBOT, 60, 55, "robot"}, {IDB_ANSWER_WAIT, 180, 55, "wait"}};
    case Dialog::Warning: return {{IDB_ANSWER_WARNING, 131, 55, "ok"}};
    case Dialog::Extend: return {{IDB_ANSWER_EXTEND, 70, 54, "extend"}, {IDB_ANSWER_NO_EXTEND, 170, 53, "keep"}};
  }
  return {};
}

Canvas DrawDialogClient(Dialog dialog) {
  Canvas c(kDialogClientWidth, kDialogClientHeight, 0xE4E6EC);
  c.Fill(0, 0, kDialogClientWidth, 3, 0x3A5A8A);
  c.TextCentred(kDialogClientWidth / 2, 22, Message(dialog), 0x202838, false);
  for (const DialogButton& b : DialogButtons(dialog)) c.Paste(DrawRecognition(b.id), b.x, b.y);
  return c;
}

Point DialogScreenPlace(Dialog dialog, const WindowRect& game, Point anchor, int width, int height, int screenWidth,
                        int screenHeight) {
  const int slot = static_cast<int>(dialog), column = slot / 3, row = slot % 3;
  // The places read: the game area, and the banner's search region that
  // reaches furthest right (216) and down (86) of them.
  const int areaLeft = game.x + anchor.x + layout::kGameArea.left, areaRight = game.x + anchor.x + 240;
  const int areaTop = game.y + anchor.y + layout::kGameArea.top, areaBottom = game.y + anchor.y + 90;
  const auto fits = [&](Point p) {
    return p.x >= 0 && p.y >= 0 && p.x + width <= screenWidth && p.y + height <= screenHeight;
  };
  // Beside the area in two columns of three, right first; else in rows
  // below it, then above it.
  const int perRow = std::max(1, screenWidth / (width + 8));
  const Point candidates[] = {
      {areaRight + column * (width + 8), areaTop + row * (height + 8)},
      {areaLeft - (column + 1) * (width + 8), areaTop + row * (height + 8)},
      {(slot % perRow) * (width + 8), areaBottom + (slot / perRow) * (height + 8)},
      {(slot % perRow) * (width + 8), areaTop - (slot / perRow + 1) * (height + 8)},
  };
  for (const Point& p : candidates)
    if (fits(p)) return p;
  // No room anywhere: over the screen's corner, as close as it gets.
  const Point right = candidates[0];
  return {std::clamp(right.x, 0, std::max(0, screenWidth - width)),
          std::clamp(right.y, 0, std::max(0, screenHeight - height))};
}

}  // namespace gamesim
