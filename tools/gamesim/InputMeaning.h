#pragma once
// What a click or a drag means on the table the scene shows: the places the
// program clicks and drags to, hit within a few pixels. Points are relative
// to the anchor.
#include "tools/gamesim/Layout.h"
#include "tools/gamesim/Scene.h"

namespace gamesim {

struct ClickMeaning {
  enum Kind { Nothing, Select, ShowCross, Button, ClosePanel };
  Kind kind = Nothing;
  int code = 0;  // Select: 44-47 an open end, 38 or 40 a side tile; Button: 49, 50, 56 or 61
};

// An open end of the shown cross or a tile at side place 38 or 40 (at the
// program's points), point 43, a shown game button, or point 51 while the
// end-of-game panel shows.
ClickMeaning MeaningOfClick(layout::Offset at, const Scene& scene);

// The hand slot (0, 2, ... 34) whose tile the point lies on, or -1.
int SlotAt(layout::Offset at, const std::string& hand);

// A drop there is played (the check rectangle, reaching down over the drop target below it).
bool InPlayZone(layout::Offset at);

// The count of the shown ends: the ends flagged 'Y', a double across twice.
int CountedEnds(const Scene& scene);

}  // namespace gamesim
