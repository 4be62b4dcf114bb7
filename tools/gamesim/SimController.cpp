#include "tools/gamesim/SimController.h"

#include <cstdlib>
#include <sstream>
#include <string_view>

#include "tools/art/GameArt.h"
#include "tools/gamesim/DialogArt.h"
#include "tools/gamesim/InputMeaning.h"
#include "tools/gamesim/PositionGenerator.h"
#include "tools/gamesim/Truth.h"
#include "tools/gamesim/WordNumbers.h"

namespace gamesim {
namespace {

constexpr int kControlKey = 17, kZeroKey = 48;
// A press and release this close together, along each axis, is a click.
constexpr int kClickSlack = 4;

Reply Error(const std::string& reason) { return {false, reason, {}}; }

// Whole-word integers; false on anything else.
template <typename T>
bool ReadNumbers(const std::string& args, std::vector<T>& out, size_t count) {
  std::istringstream in(args);
  std::string word;
  out.clear();
  while (in >> word) {
    T n{};
    if (!ReadNumber(word, n)) return false;
    out.push_back(n);
  }
  return out.size() == count;
}

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string Reply::Text() const {
  std::string text = ok ? "ok\n" : "error " + error + "\n";
  for (const std::string& line : lines) text += line + "\n";
  return text + ".\n";
}

std::string WindowsPath(const std::string& path) {
  if (path.empty() || path[0] != '/') return path;
  std::string windows = "Z:" + path;
  for (char& c : windows) {
    if (c == '/') c = '\\';
  }
  return windows;
}

SimController::SimController(SimWindow& window, Point anchor, int zoom)
    : window_(window), anchor_(anchor), zoom_(zoom) {}

Reply SimController::Handle(const std::string& rawLine, std::uint32_t ms) {
  now_ = ms;
  std::string line = rawLine;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  const size_t space = line.find(' ');
  const std::string command = line.substr(0, space);
  const std::string args = space == std::string::npos ? "" : Trimmed(line.substr(space + 1));

  if (command == "ping") return {};
  if (command == "position") return Position(args);
  if (command == "scene") return {true, "", {FormatScene(scene_)}};
  if (command == "set") {
    if (std::string reason = ApplyKeys(scene_, args); !reason.empty()) return Error(reason);
    Refresh();
    return {};
  }
  if (command == "place") {
    std::vector<int> n;
    if (!ReadNumbers(args, n, 2)) return Error("usage: place X Y");
    anchor_ = {n[0], n[1]};
    window_.Changed();
    return {};
  }
  if (command == "window") {
    std::vector<int> n;
    if (!ReadNumbers(args, n, 4) || n[2] < 1 || n[3] < 1) return Error("usage: window X Y W H");
    window_.Move({n[0], n[1], n[2], n[3]});
    window_.Changed();
    return {};
  }
  const std::pair<const char*, ShowCommand> shows[] = {{"show", ShowCommand::Show},
                                                       {"hide", ShowCommand::Hide},
                                                       {"minimise", ShowCommand::Minimise},
                                                       {"restore", ShowCommand::Restore},
                                                       {"raise", ShowCommand::Raise}};
  for (const auto& [name, show] : shows) {
    if (command == name) {
      window_.Show(show);
      return {};
    }
  }
  if (command == "zoom") {
    std::vector<int> n;
    if (!ReadNumbers(args, n, 1) || n[0] < 10 || n[0] > 500) return Error("usage: zoom PCT (10-500)");
    zoom_ = n[0];
    window_.Changed();
    return {};
  }
  if (command == "dialog") return DialogCommand(args);
  if (command == "popup") return PopupCommand(args);
  if (command == "game") return GameCommand(args);
  if (command == "truth") return Truth();
  if (command == "painted") return window_.ShowsScene() ? Reply{} : Error("the screen does not show the scene yet");
  if (command == "log") {
    if (args == "clear") {
      log_.clear();
      return {};
    }
    if (!args.empty()) return Error("usage: log [clear]");
    return {true, "", log_};
  }
  if (command == "screenshot") {
    if (args.empty()) return Error("usage: screenshot PATH");
    if (!window_.Screenshot(WindowsPath(args))) return Error("cannot write " + args);
    return {};
  }
  if (command == "quit") {
    window_.Quit();
    return {};
  }
  return Error("unknown command '" + command + "'");
}

Reply SimController::Position(const std::string& args) {
  const size_t space = args.find(' ');
  const std::string kind = args.substr(0, space);
  const std::string rest = space == std::string::npos ? "" : args.substr(space + 1);
  if (kind == "seed") {
    std::vector<std::uint64_t> seed;
    if (!ReadNumbers(rest, seed, 1)) return Error("usage: position seed S");
    const gamesim::Position p = GeneratePosition(seed[0], window_.Client());
    scene_ = p.scene;
    anchor_ = p.anchor;
  } else if (kind == "text") {
    Scene scene;
    if (std::string reason = ApplyKeys(scene, rest); !reason.empty()) return Error(reason);
    scene_ = scene;
  } else {
    return Error("usage: position seed S | position text KEY=VALUE ...");
  }
  game_.reset();  // a position of its own ends the game
  table_.Forget();
  window_.Changed();
  return {};
}

Reply SimController::GameCommand(const std::string& args) {
  std::istringstream in(args);
  std::string verb;
  in >> verb;
  if (verb.empty()) {
    if (!game_) return {true, "", {"phase stopped"}};
    return {true, "", game_->Figures()};
  }
  if (verb == "new") {
    // An optional seed first, then settings.
    GameSettings settings;
    std::string words, word;
    for (bool first = true; in >> word; first = false)
      words += (first && word.find('=') == std::string::npos ? " seed=" : " ") + word;
    if (std::string reason = ApplyGameKeys(settings, words); !reason.empty()) return Error(reason);
    game_.reset();
    scene_ = Scene{};
    game_ = std::make_unique<SimGame>(settings, now_, [this](const std::string& event) { Log(event); });
    Refresh();
    return {};
  }
  if (verb == "stop") {
    game_.reset();
    return {};
  }
  if (verb == "button") {
    std::string button, state, extra;
    in >> button >> state;
    const bool known = button == "49" || button == "50" || button == "56" || button == "61";
    if (!known || (state != "on" && state != "off") || (in >> extra)) return Error("usage: game button 49|50|56|61 on|off");
    if (!game_) return Error("no game");
    game_->RequestButton(std::atoi(button.c_str()), state == "on");
    Refresh();
    return {};
  }
  return Error("usage: game [new [SEED] [KEY=VALUE ...] | stop | button N on|off]");
}

void SimController::Refresh() {
  if (game_) game_->Paint(scene_);
  window_.Changed();
}

Reply SimController::DialogCommand(const std::string& args) {
  std::istringstream in(args);
  std::string name, state, extra;
  in >> name >> state;
  if ((state != "on" && state != "off") || (in >> extra)) return Error("usage: dialog NAME on|off");
  for (const DialogInfo& d : Dialogs()) {
    if (name != d.name) continue;
    if (state == "on")
      scene_.dialogs.insert(d.dialog);
    else
      scene_.dialogs.erase(d.dialog);
    window_.Changed();
    return {};
  }
  return Error("no dialog '" + name + "'");
}

Reply SimController::Truth() const {
  const gamesim::Truth t = TruthOf(scene_);
  const WindowRect r = window_.Rect();
  return {true,
          "",
          {"screen " + t.screen, "scores " + std::to_string(t.firstCount) + " " + std::to_string(t.boardCount),
           "handtiles " + std::to_string(t.handTiles), "scorenumber " + std::to_string(t.scoreNumber),
           std::string("win ") + (t.win ? "1" : "0"),
           "anchor " + std::to_string(anchor_.x) + " " + std::to_string(anchor_.y),
           "window " + std::to_string(r.x) + " " + std::to_string(r.y) + " " + std::to_string(r.width) + " " +
               std::to_string(r.height),
           "zoom " + std::to_string(zoom_)}};
}

void SimController::Key(bool down, int virtualKey, std::uint32_t ms) {
  now_ = ms;
  Log(std::string("key ") + (down ? "down " : "up ") + std::to_string(virtualKey));
  if (virtualKey == kControlKey) ctrlDown_ = down;
  if (down && virtualKey == kZeroKey && ctrlDown_ && zoom_ != 100) {
    zoom_ = 100;
    Log("zoom 100");
    window_.Changed();
  }
}

Reply SimController::PopupCommand(const std::string& args) {
  if (args == "off") {
    window_.Popup(std::nullopt);
    return {};
  }
  std::string numbers = args;
  bool topmost = false;
  constexpr std::string_view kTopmost = " topmost";
  if (numbers.size() > kTopmost.size() &&
      numbers.compare(numbers.size() - kTopmost.size(), kTopmost.size(), kTopmost) == 0) {
    topmost = true;
    numbers.resize(numbers.size() - kTopmost.size());
  }
  std::vector<int> n;
  if (!ReadNumbers(numbers, n, 4) || n[2] < 1 || n[3] < 1) return Error("usage: popup X Y W H [topmost] | popup off");
  if (!window_.Popup(PopupPlace{{n[0], n[1], n[2], n[3]}, topmost})) return Error("cannot open the pop-up");
  return {};
}

void SimController::PopupInput(const std::string& event, std::uint32_t ms) {
  now_ = ms;
  Log("popup " + event);
}

void SimController::Raised(std::uint32_t ms) {
  now_ = ms;
  Log("raised");
}

void SimController::Activated(std::uint32_t ms) {
  now_ = ms;
  Log("activated");
}

void SimController::Pointer(bool down, int button, bool swapped, Point at, std::uint32_t ms) {
  now_ = ms;
  Press& press = presses_[button];
  if (down) {
    press = {true, at, ms};
    // Picking up a hand tile shows the play zone's marks.
    if (button == 0) Hold(SlotAt({at.x - anchor_.x, at.y - anchor_.y}, scene_.hand) >= 0);
    return;
  }
  if (!press.down) return;  // pressed before the window saw it
  press.down = false;
  Release(button, swapped, press, at, ms);
  if (button == 0) Hold(false);
}

void SimController::Hold(bool held) {
  if (scene_.tileHeld == held) return;
  scene_.tileHeld = held;
  Refresh();
}

void SimController::Release(int button, bool swapped, const Press& press, Point at, std::uint32_t ms) {
  const char* names[3] = {swapped ? "right" : "left", swapped ? "left" : "right", "middle"};
  const std::string name = names[button];
  const Point from = press.at;
  const std::string where = std::to_string(from.x) + " " + std::to_string(from.y);
  for (int other = 0; other < 3; ++other) {
    if (other != button && presses_[other].down) {
      // The other button's clicks during a drag do nothing in the game.
      log_.push_back("ignored " + where + " " + name + " " + std::to_string(press.ms));
      return;
    }
  }
  const bool click = std::abs(at.x - from.x) <= kClickSlack && std::abs(at.y - from.y) <= kClickSlack;
  if (click) {
    log_.push_back("click " + where + " " + name + " " + std::to_string(press.ms));
  } else {
    log_.push_back("drag " + where + " " + std::to_string(at.x) + " " + std::to_string(at.y) + " " + name + " " +
                   std::to_string(press.ms) + " " + std::to_string(ms));
  }
  if (button != 0) return;
  const layout::Offset start{from.x - anchor_.x, from.y - anchor_.y}, end{at.x - anchor_.x, at.y - anchor_.y};
  if (click) {
    const ClickMeaning m = MeaningOfClick(start, scene_);
    if (m.kind == ClickMeaning::ShowCross) {
      scene_.cross = 'D';
      Log("cross shown");
    } else if (m.kind == ClickMeaning::Button || m.kind == ClickMeaning::ClosePanel) {
      Log("button " + std::to_string(m.code));
    }
    if (game_)
      game_->Press(m, ms);
    else
      table_.Press(m, scene_);
  } else if (game_) {
    game_->Drop(start, end, ms, scene_);
  } else {
    table_.Drop(start, end, scene_);
  }
  Refresh();
}

void SimController::DialogClick(Dialog dialog, Point at, std::uint32_t ms) {
  now_ = ms;
  if (!scene_.dialogs.count(dialog)) return;
  for (const DialogButton& b : DialogButtons(dialog)) {
    const Canvas picture = DrawRecognition(b.id);
    if (at.x < b.x || at.y < b.y || at.x >= b.x + picture.width || at.y >= b.y + picture.height) continue;
    // The answer ends the line, with no time after it.
    log_.push_back(std::string("dialog ") + Dialogs()[static_cast<size_t>(dialog)].name + " " + b.choice);
    scene_.dialogs.erase(dialog);
    if (game_) game_->Answer(dialog, ms);
    Refresh();
    return;
  }
}

void SimController::Tick(std::uint32_t ms) {
  now_ = ms;
  if (game_ && game_->Tick(ms, scene_)) Refresh();
}

}  // namespace gamesim
