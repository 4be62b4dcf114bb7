// Button pictures (90 x 28): a rounded gradient face with its caption.
// Hover brightens the face and lights the border, down darkens it and moves
// the caption, disabled greys face and caption.
#include "tools/art/Art.h"
#include "tools/art/Palette.h"

namespace {

constexpr int kWidth = 90;
constexpr int kHeight = 28;

struct Look {
  Rgb top, bottom, border, text;
  int shift;
};

Look LookOf(ButtonStyle style, ButtonState state) {
  using namespace palette;
  const bool stop = style == ButtonStyle::Stop;
  switch (state) {
    case ButtonState::Hover:
      return {stop ? kStopHoverTop : kButtonHoverTop, stop ? kStopHoverBottom : kButtonHoverBottom,
              kButtonHoverBorder, kButtonText, 0};
    case ButtonState::Down:
      return {stop ? kStopDownTop : kButtonDownTop, stop ? kStopBottom : kButtonDownBottom, kButtonBorder,
              kButtonText, 1};
    case ButtonState::Disabled:
      return {kDisabledTop, kDisabledBottom, kButtonBorder, kDisabledText, 0};
    case ButtonState::Normal:
      break;
  }
  return {stop ? kStopTop : kButtonTop, stop ? kStopBottom : kButtonBottom, kButtonBorder, kButtonText, 0};
}

}  // namespace

Canvas DrawButton(const std::string& caption, ButtonStyle style, ButtonState state) {
  const Look look = LookOf(style, state);
  // The corners show the skin's dark well, not white: button pictures are
  // copied as they are.
  Canvas button(kWidth, kHeight, palette::kPanelEdgeDark);
  button.Gradient(1, 1, kWidth - 2, kHeight - 2, look.top, look.bottom);
  if (state == ButtonState::Down) {
    button.Fill(1, 1, kWidth - 2, 1, Blend(look.top, 0x000000, 0.4));
    button.Fill(1, 1, 1, kHeight - 2, Blend(look.top, 0x000000, 0.4));
  } else if (state != ButtonState::Disabled) {
    button.Fill(2, 1, kWidth - 4, 1, Blend(look.top, 0xFFFFFF, 0.35));
  }
  button.RoundedFrame(0, 0, kWidth, kHeight, look.border);
  if (state == ButtonState::Hover) button.RoundedFrame(1, 1, kWidth - 2, kHeight - 2, look.border);
  const int y = (kHeight - 7) / 2 + look.shift;
  const int cx = kWidth / 2 + look.shift;
  if (state != ButtonState::Disabled) button.TextCentred(cx + 1, y + 1, caption, Blend(look.bottom, 0x000000, 0.5), true);
  button.TextCentred(cx, y, caption, look.text, true);
  return button;
}
