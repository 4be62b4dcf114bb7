#include "tools/gamesim/SimController.h"

#include <charconv>
#include <sstream>

#include "tools/gamesim/PositionGenerator.h"
#include "tools/gamesim/Truth.h"

namespace gamesim {
namespace {

constexpr int kControlKey = 17, kZeroKey = 48;

Reply Error(const std::string& reason) { return {false, reason, {}}; }

// Whole-word integers; false on anything else.
template <typename T>
bool ReadNumbers(const std::string& args, std::vector<T>& out, size_t count) {
  std::istringstream in(args);
  std::string word;
  out.clear();
  while (in >> word) {
    T n{};
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), n);
    if (ec != std::errc() || end != word.data() + word.size()) return false;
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

Reply SimController::Handle(const std::string& rawLine) {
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
    window_.Changed();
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
  if (command == "truth") return Truth();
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
    const WindowRect rect = window_.Rect();
    const gamesim::Position p = GeneratePosition(seed[0], rect.width, rect.height);
    scene_ = p.scene;
    anchor_ = p.anchor;
  } else if (kind == "text") {
    Scene scene;
    if (std::string reason = ApplyKeys(scene, rest); !reason.empty()) return Error(reason);
    scene_ = scene;
  } else {
    return Error("usage: position seed S | position text KEY=VALUE ...");
  }
  window_.Changed();
  return {};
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
  log_.push_back(std::to_string(ms) + " key " + (down ? "down " : "up ") + std::to_string(virtualKey));
  if (virtualKey == kControlKey) ctrlDown_ = down;
  if (down && virtualKey == kZeroKey && ctrlDown_ && zoom_ != 100) {
    zoom_ = 100;
    log_.push_back(std::to_string(ms) + " zoom 100");
    window_.Changed();
  }
}

}  // namespace gamesim
