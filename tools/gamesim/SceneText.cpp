// The scene as KEY=VALUE words: one table of keys, each with its reader and
// its writer, so that what is written reads back to the same scene.
#include <functional>
#include <sstream>
#include <vector>

#include "tools/gamesim/Scene.h"
#include "tools/gamesim/WordNumbers.h"

namespace gamesim {
namespace {

bool IsPip(char c) { return c >= '0' && c <= '6'; }

// Places of two characters: two pips, or ".." for an empty place.
bool ReadPlaces(const std::string& v, size_t places, std::string& out) {
  if (v.size() != 2 * places) return false;
  for (size_t i = 0; i < v.size(); i += 2) {
    const bool empty = v[i] == '.' && v[i + 1] == '.';
    if (!empty && !(IsPip(v[i]) && IsPip(v[i + 1]))) return false;
  }
  out = v;
  return true;
}

bool ReadBool(const std::string& v, bool& out) {
  if (v != "0" && v != "1") return false;
  out = v == "1";
  return true;
}

bool ReadUpDown(const std::string& v, char& out) {
  if (v != "U" && v != "D") return false;
  out = v[0];
  return true;
}

bool ReadChars(const std::string& v, const std::string& allowed, std::string& out) {
  if (v.size() != 4 || v.find_first_not_of(allowed) != std::string::npos) return false;
  out = v;
  return true;
}

template <typename T>
bool ReadChoice(const std::string& v, const std::vector<std::pair<const char*, T>>& choices, T& out) {
  for (const auto& [name, value] : choices) {
    if (v == name) {
      out = value;
      return true;
    }
  }
  return false;
}

template <typename T>
std::string ChoiceName(T value, const std::vector<std::pair<const char*, T>>& choices) {
  for (const auto& [name, v] : choices) {
    if (v == value) return name;
  }
  return "";
}

const std::vector<std::pair<const char*, Decoy>> kDecoys = {
    {"none", Decoy::None}, {"nodark", Decoy::NoDark}, {"noorange", Decoy::NoOrange}};
const std::vector<std::pair<const char*, Marks>> kMarks = {
    {"none", Marks::None}, {"small", Marks::Small}, {"large", Marks::Large}, {"warning", Marks::Warning}};

// "-" or a comma-separated list of distinct items.
template <typename T>
bool ReadList(const std::string& v, const std::function<bool(const std::string&, T&)>& item, std::set<T>& out) {
  std::set<T> items;
  if (v != "-") {
    std::stringstream in(v);
    std::string part;
    while (std::getline(in, part, ',')) {
      T t;
      if (!item(part, t) || !items.insert(t).second) return false;
    }
    if (items.empty() || v.back() == ',') return false;
  }
  out = items;
  return true;
}

template <typename T>
std::string WriteList(const std::set<T>& items, const std::function<std::string(T)>& item) {
  if (items.empty()) return "-";
  std::string text;
  for (const T& t : items) text += (text.empty() ? "" : ",") + item(t);
  return text;
}

bool ReadButton(const std::string& v, int& out) {
  return ReadInt(v, 49, 61, out) && (out == 49 || out == 50 || out == 56 || out == 61);
}

bool ReadDialog(const std::string& v, Dialog& out) {
  for (const DialogInfo& d : Dialogs()) {
    if (v == d.name) {
      out = d.dialog;
      return true;
    }
  }
  return false;
}

std::string DialogName(Dialog dialog) { return Dialogs()[static_cast<size_t>(dialog)].name; }

struct Key {
  const char* name;
  std::function<bool(const std::string&, Scene&)> read;
  std::function<std::string(const Scene&)> write;
};

const std::vector<Key>& Keys() {
  static const std::vector<Key> keys = {
      {"hand", [](const std::string& v, Scene& s) { return ReadPlaces(v, 18, s.hand); },
       [](const Scene& s) { return s.hand; }},
      {"side", [](const std::string& v, Scene& s) { return ReadPlaces(v, 3, s.side); },
       [](const Scene& s) { return s.side; }},
      {"row", [](const std::string& v, Scene& s) { return ReadUpDown(v, s.row); },
       [](const Scene& s) { return std::string(1, s.row); }},
      {"cross", [](const std::string& v, Scene& s) { return ReadUpDown(v, s.cross); },
       [](const Scene& s) { return std::string(1, s.cross); }},
      {"ends", [](const std::string& v, Scene& s) { return ReadChars(v, ".0123456abcdefg", s.ends); },
       [](const Scene& s) { return s.ends; }},
      {"colors", [](const std::string& v, Scene& s) { return ReadChars(v, ".YW", s.colors); },
       [](const Scene& s) { return s.colors; }},
      {"turn", [](const std::string& v, Scene& s) { return ReadBool(v, s.turn); },
       [](const Scene& s) { return std::string(s.turn ? "1" : "0"); }},
      {"buttons", [](const std::string& v, Scene& s) { return ReadList<int>(v, ReadButton, s.buttons); },
       [](const Scene& s) { return WriteList<int>(s.buttons, [](int b) { return std::to_string(b); }); }},
      {"gameover", [](const std::string& v, Scene& s) { return ReadBool(v, s.gameOver); },
       [](const Scene& s) { return std::string(s.gameOver ? "1" : "0"); }},
      {"tokens", [](const std::string& v, Scene& s) { return ReadInt(v, 0, 999, s.tokens); },
       [](const Scene& s) { return std::to_string(s.tokens); }},
      {"win", [](const std::string& v, Scene& s) { return ReadBool(v, s.win); },
       [](const Scene& s) { return std::string(s.win ? "1" : "0"); }},
      {"banner", [](const std::string& v, Scene& s) { return ReadBool(v, s.banner); },
       [](const Scene& s) { return std::string(s.banner ? "1" : "0"); }},
      {"decoy", [](const std::string& v, Scene& s) { return ReadChoice(v, kDecoys, s.decoy); },
       [](const Scene& s) { return ChoiceName(s.decoy, kDecoys); }},
      {"centre",
       [](const std::string& v, Scene& s) {
         int c = 0;
         if (!ReadInt(v, 0, 217, c) || (c != 0 && c != 210 && c != 216 && c != 217)) return false;
         s.centre = c;
         return true;
       },
       [](const Scene& s) { return std::to_string(s.centre); }},
      {"lead",
       [](const std::string& v, Scene& s) {
         int l = 0;
         if (!ReadInt(v, 0, 40, l) || (l != 0 && l != 38 && l != 40)) return false;
         s.lead = l;
         return true;
       },
       [](const Scene& s) { return std::to_string(s.lead); }},
      {"counts",
       [](const std::string& v, Scene& s) {
         const size_t comma = v.find(',');
         if (comma == std::string::npos) return false;
         int a = 0, b = 0;
         if (!ReadInt(v.substr(0, comma), 0, 199, a) || !ReadInt(v.substr(comma + 1), 0, 999, b)) return false;
         s.opponentCount = a, s.boardCount = b;
         return true;
       },
       [](const Scene& s) { return std::to_string(s.opponentCount) + "," + std::to_string(s.boardCount); }},
      {"dialogs", [](const std::string& v, Scene& s) { return ReadList<Dialog>(v, ReadDialog, s.dialogs); },
       [](const Scene& s) { return WriteList<Dialog>(s.dialogs, DialogName); }},
      {"marks", [](const std::string& v, Scene& s) { return ReadChoice(v, kMarks, s.marks); },
       [](const Scene& s) { return ChoiceName(s.marks, kMarks); }},
      {"markat",
       [](const std::string& v, Scene& s) {
         // Inside the check rectangle, which is 300 x 200.
         const size_t comma = v.find(',');
         return comma != std::string::npos && ReadInt(v.substr(0, comma), 0, 297, s.markX) &&
                ReadInt(v.substr(comma + 1), 0, 196, s.markY);
       },
       [](const Scene& s) { return std::to_string(s.markX) + "," + std::to_string(s.markY); }},
      {"markshow",
       [](const std::string& v, Scene& s) {
         if (v != "held" && v != "always") return false;
         s.marksAlways = v == "always";
         return true;
       },
       [](const Scene& s) { return std::string(s.marksAlways ? "always" : "held"); }},
      {"held", [](const std::string& v, Scene& s) { return ReadBool(v, s.tileHeld); },
       [](const Scene& s) { return std::string(s.tileHeld ? "1" : "0"); }},
  };
  return keys;
}

}  // namespace

const std::array<DialogInfo, kDialogCount>& Dialogs() {
  static const std::array<DialogInfo, kDialogCount> dialogs = {{
      {Dialog::PlayAgain, "playagain", "Play Again?"},
      {Dialog::Waiting, "waiting", "Waiting for Player"},
      {Dialog::Joining, "joining", "Joining Player"},
      {Dialog::Missing, "missing", "Missing Player"},
      {Dialog::Warning, "warning", "WARNING!"},
      {Dialog::Extend, "extend", "Extend Turn Time"},
  }};
  return dialogs;
}

int HandTiles(const Scene& scene) {
  int tiles = 0;
  for (size_t i = 0; i < scene.hand.size(); i += 2) tiles += scene.hand[i] != '.';
  return tiles;
}

std::string ApplyKeys(Scene& scene, const std::string& words) {
  Scene changed = scene;
  std::istringstream in(words);
  std::string word;
  while (in >> word) {
    const size_t eq = word.find('=');
    const std::string name = word.substr(0, eq);
    const Key* key = nullptr;
    for (const Key& k : Keys()) {
      if (name == k.name) key = &k;
    }
    if (!key) return "unknown key '" + name + "'";
    if (eq == std::string::npos || !key->read(word.substr(eq + 1), changed)) return "bad value in '" + word + "'";
  }
  scene = changed;
  return "";
}

std::string FormatScene(const Scene& scene) {
  std::string text;
  for (const Key& k : Keys()) text += (text.empty() ? "" : " ") + std::string(k.name) + "=" + k.write(scene);
  return text;
}

}  // namespace gamesim
