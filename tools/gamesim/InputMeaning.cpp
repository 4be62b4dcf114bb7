#include "tools/gamesim/InputMeaning.h"

#include <cstdlib>

namespace gamesim {
namespace {

bool Near(layout::Offset at, layout::Offset point) {
  return std::abs(at.dx - point.dx) <= layout::kPointReach && std::abs(at.dy - point.dy) <= layout::kPointReach;
}

bool Inside(layout::Offset at, int left, int top, int width, int height) {
  return at.dx >= left && at.dx < left + width && at.dy >= top && at.dy < top + height;
}

struct ButtonPlace {
  int button;
  layout::Offset topLeft;
  int width, height;
};
constexpr ButtonPlace kButtonPlaces[] = {{49, layout::kButton49, 23, 11},
                                         {50, layout::kButton50, 17, 11},
                                         {56, layout::kButton56, 23, 14},
                                         {61, layout::kButton61, 17, 11}};

}  // namespace

ClickMeaning MeaningOfClick(layout::Offset at, const Scene& s) {
  if (s.cross == 'D') {
    for (int k = 0; k < 4; ++k) {
      if (s.ends[static_cast<size_t>(k)] != '.' && Near(at, layout::kEndPoints[k])) return {ClickMeaning::Select, 44 + k};
    }
  }
  if (s.side[2] != '.' && Near(at, layout::kLonePoint38)) return {ClickMeaning::Select, 38};
  if (s.side[4] != '.' && Near(at, layout::kLonePoint40)) return {ClickMeaning::Select, 40};
  if (Near(at, layout::kShowCrossButton)) return {ClickMeaning::ShowCross, 43};
  for (const ButtonPlace& b : kButtonPlaces) {
    if (s.buttons.count(b.button) && Inside(at, b.topLeft.dx, b.topLeft.dy, b.width, b.height))
      return {ClickMeaning::Button, b.button};
  }
  if (s.gameOver && Near(at, layout::kContinueButton)) return {ClickMeaning::ClosePanel, 51};
  return {};
}

int SlotAt(layout::Offset at, const std::string& hand) {
  for (int place = 0; place < 18; ++place) {
    const layout::Offset c = layout::HandPlace(place);
    if (hand[static_cast<size_t>(2 * place)] != '.' && Inside(at, c.dx - 18, c.dy - 9, 38, 18)) return 2 * place;
  }
  return -1;
}

bool InPlayZone(layout::Offset at) {
  const layout::Box& z = layout::kPlayZone;
  return Inside(at, z.left, z.top, z.Width(), z.Height());
}

int CountedEnds(const Scene& s) {
  int count = 0;
  for (size_t k = 0; k < 4; ++k) {
    const char e = s.ends[k];
    if (e == '.' || s.colors[k] != 'Y') continue;
    count += e >= 'a' ? 2 * (e - 'a') : e - '0';
  }
  return count;
}

}  // namespace gamesim
