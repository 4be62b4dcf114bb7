#include "tools/gamesim/StaticTable.h"

#include "tools/game/Board.h"
#include "tools/gamesim/InputMeaning.h"
#include "tools/gamesim/SimGame.h"

namespace gamesim {
namespace {

int PipOf(char c) { return c >= 'a' ? c - 'a' : c - '0'; }

}  // namespace

void StaticTable::Press(const ClickMeaning& m, Scene& scene) {
  switch (m.kind) {
    case ClickMeaning::Select:
      selected_ = m.code;
      log_("select " + std::to_string(m.code));
      return;
    case ClickMeaning::Button: scene.buttons.erase(m.code); return;
    case ClickMeaning::ClosePanel: scene.gameOver = scene.win = false; return;
    default: return;
  }
}

void StaticTable::Drop(layout::Offset from, layout::Offset to, Scene& s) {
  const int slot = SlotAt(from, s.hand);
  if (slot < 0) return log_("drop - empty");
  const std::string drop = std::to_string(slot);
  if (!InPlayZone(to)) return log_("drop " + drop + " outside");
  if (!s.turn) return log_("play " + drop + " - rejected turn");
  const char a = s.hand[static_cast<size_t>(slot)], b = s.hand[static_cast<size_t>(slot) + 1];
  const game::Tile tile = game::MakeTile(a - '0', b - '0');
  std::string target;
  if (selected_ == 38 || selected_ == 40) {
    // Joined to the side tile, the two show in the cross.
    target = std::to_string(selected_);
    const size_t at = selected_ == 38 ? 2 : 4;
    if (s.side[at] == '.') return log_("play " + drop + " " + target + " rejected unselected");
    game::Board board;
    board.Lead(game::MakeTile(s.side[at] - '0', s.side[at + 1] - '0'));
    const int end = board.Fits(tile, game::kLeft) ? game::kLeft : game::kRight;
    if (!board.Fits(tile, end)) return log_("play " + drop + " " + target + " rejected misfit");
    board.Play(tile, end);
    s.side.replace(at, 2, "..");
    ShowEnds(board, s);
  } else if (selected_ >= 44) {
    target = std::to_string(selected_);
    const size_t k = static_cast<size_t>(selected_ - 44);
    const char e = s.ends[k];
    if (e == '.' || s.cross != 'D') return log_("play " + drop + " " + target + " rejected unselected");
    if (!tile.Has(PipOf(e))) return log_("play " + drop + " " + target + " rejected misfit");
    const int outer = tile.Other(PipOf(e));
    s.ends[k] = static_cast<char>((tile.IsDouble() ? 'a' : '0') + outer);
    s.colors[k] = 'Y';
  } else if (s.ends == "...." && s.side[2] == '.' && s.side[4] == '.') {
    target = "lead";
    game::Board board;
    board.Lead(tile);
    ShowEnds(board, s);
  } else {
    return log_("play " + drop + " - rejected unselected");
  }
  s.hand.replace(static_cast<size_t>(slot), 2, "..");
  s.centre = 0;
  s.boardCount = CountedEnds(s);
  selected_ = -1;
  log_("play " + drop + " " + target + " accepted " + std::string{a, b} + " " +
       std::to_string(game::FivesPoints(s.boardCount)));
}

}  // namespace gamesim
