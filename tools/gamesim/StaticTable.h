#pragma once
// Input on a position shown as it is, with no game running: the clicks and
// drags of a game, judged by what the scene shows. A legal play takes the
// tile out of the hand and shows it on the board; nothing answers it.
#include <functional>
#include <string>

#include "tools/gamesim/InputMeaning.h"
#include "tools/gamesim/Layout.h"
#include "tools/gamesim/Scene.h"

namespace gamesim {

class StaticTable {
 public:
  using Log = std::function<void(const std::string&)>;
  explicit StaticTable(Log log) : log_(std::move(log)) {}

  // A click of the primary button with that meaning.
  void Press(const ClickMeaning& meaning, Scene& scene);
  void Drop(layout::Offset from, layout::Offset to, Scene& scene);
  // A new position: nothing is selected.
  void Forget() { selected_ = -1; }

 private:
  Log log_;
  int selected_ = -1;  // 44-47 an open end, 38 or 40 a side tile
};

}  // namespace gamesim
