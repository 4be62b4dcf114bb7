// kelvadi_art DIR: writes every picture of the program's resources into DIR
// (the names the resource script uses; the recognition pictures as ID.bmp).
// Deterministic: the same pictures on every run.
#include <cstdio>
#include <string>

#include "tools/art/Art.h"
#include "tools/art/BmpFile.h"
#include "tools/art/GameArt.h"
#include "tools/art/Palette.h"

namespace {

struct ButtonArt {
  const char* name;
  const char* caption;
  ButtonStyle style;
};

constexpr ButtonArt kButtons[] = {
    {"autoplay", "AUTOPLAY", ButtonStyle::Plain}, {"stop", "STOP", ButtonStyle::Stop},
    {"showhint", "SHOW HINT", ButtonStyle::Plain}, {"playhint", "PLAY HINT", ButtonStyle::Plain},
    {"collapse", "COLLAPSE", ButtonStyle::Plain},  {"expand", "EXPAND", ButtonStyle::Plain},
};

struct StateName {
  ButtonState state;
  const char* name;
};

constexpr StateName kStates[] = {{ButtonState::Normal, "normal"},
                                 {ButtonState::Hover, "hover"},
                                 {ButtonState::Down, "down"},
                                 {ButtonState::Disabled, "disabled"}};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: kelvadi_art OUTPUT_DIR\n");
    return 2;
  }
  const std::string dir = std::string(argv[1]) + "/";
  bool ok = true;
  auto bmp = [&](const std::string& name, const Canvas& canvas) { ok = WriteBmp(dir + name + ".bmp", canvas) && ok; };

  bmp("skin", DrawSkin());
  for (const ButtonArt& button : kButtons) {
    for (const StateName& state : kStates) {
      bmp(std::string("btn_") + button.name + "_" + state.name, DrawButton(button.caption, button.style, state.state));
    }
  }
  bmp("hint_marker", DrawHintMarker());
  bmp("tile_face", DrawTileFace());
  for (int pips = 0; pips <= 6; ++pips) bmp("pip" + std::to_string(pips), DrawPipPicture(pips));
  bmp("hand_left", DrawHalfOverlay(palette::kHandTint, true));
  bmp("hand_right", DrawHalfOverlay(palette::kHandTint, false));
  bmp("hint_left", DrawHalfOverlay(palette::kHintTint, true));
  bmp("hint_right", DrawHalfOverlay(palette::kHintTint, false));
  bmp("mark_left", DrawHalfOverlay(palette::kMarkTint, true));
  bmp("mark_right", DrawHalfOverlay(palette::kMarkTint, false));
  bmp("side_cross", DrawSideMarker(true));
  bmp("side_no_cross", DrawSideMarker(false));
  bmp("end_frame", DrawEndFrame());
  bmp("end_inner", DrawEndInner());
  for (int points = 5; points <= 30; points += 5) bmp("score" + std::to_string(points), DrawScore(points));
  bmp("no_hint", DrawNoHint());
  // The pictures the program recognises in the game, named by their resource ids.
  for (int id : RecognitionIds()) bmp(std::to_string(id), DrawRecognition(id));

  ok = WriteIco(dir + "kelvadi.ico", {DrawProgramIcon(32), DrawProgramIcon(16)}) && ok;
  ok = WriteIco(dir + "sound_play.ico", {DrawPlayIcon()}) && ok;
  ok = WriteIco(dir + "sound_browse.ico", {DrawBrowseIcon()}) && ok;
  if (!ok) std::fprintf(stderr, "kelvadi_art: cannot write into %s\n", argv[1]);
  return ok ? 0 : 1;
}
