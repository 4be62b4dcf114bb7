#pragma once
// What the simulated game shows: the table (hand, side places, ends, counts),
// the flags and the game's dialogs. A scene is written as KEY=VALUE words
// (tools/gamesim/README.md lists the keys); it knows nothing of the window.
#include <array>
#include <set>
#include <string>

namespace gamesim {

// The game's dialogs, each a window of its own with its title.
enum class Dialog { PlayAgain, Waiting, Joining, Missing, Warning, Extend };
inline constexpr int kDialogCount = 6;

struct DialogInfo {
  Dialog dialog;
  const char* name;   // as the scene and the control channel write it
  const char* title;  // the window's title
};
const std::array<DialogInfo, kDialogCount>& Dialogs();

enum class Decoy { None, NoDark, NoOrange };
enum class Marks { None, Small, Large, Warning };

struct Scene {
  std::string hand = std::string(36, '.');  // 18 places: two of '0'-'6', or ".."
  std::string side = "......";              // places 36, 38, 40
  char row = 'D';                           // 'U': the opponent's count in the upper row
  char cross = 'D';                         // 'U': the cross of open ends is hidden
  std::string ends = "....";                // 44-47: '.', '0'-'6' along the line, 'a'-'g' across
  std::string colors = "....";              // 'Y' yellow, 'W' ivory ('.' with an end: ivory)
  bool turn = false;
  std::set<int> buttons;                    // of 49, 50, 56, 61
  bool gameOver = false;
  int tokens = 0;                           // 0-999
  bool win = false;
  bool banner = false;
  Decoy decoy = Decoy::None;
  int centre = 0;                           // 0, 210, 216 or 217
  int lead = 0;                             // 0, 38 or 40
  int opponentCount = 0;                    // 0-199
  int boardCount = 0;                       // 0-999
  std::set<Dialog> dialogs;
  Marks marks = Marks::None;
  int markX = 42, markY = 102;              // the small mark's top-left in the check rectangle
  // The game shows the marks only while a tile is held; `marksAlways` shows
  // them all the while.
  bool marksAlways = false;
  bool tileHeld = false;                    // the primary button went down on a hand tile and is held

  friend bool operator==(const Scene&, const Scene&) = default;
};

// The number of tiles in the hand.
int HandTiles(const Scene& scene);

// Changes the keys named in the words ("hand=.. side=..."). On a bad word
// nothing changes and the reason comes back; "" on success.
std::string ApplyKeys(Scene& scene, const std::string& words);

// Every key, in the order of the key table.
std::string FormatScene(const Scene& scene);

}  // namespace gamesim
