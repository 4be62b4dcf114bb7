#pragma once
// The eleven user settings: one program-wide instance, loaded from the INI
// file beside the program (LoadSettings) and read directly by the play loop,
// the game-dialog answers and the main window. Portable.

#include <string>

struct SettingGlobals {
  int PlaySpeed = 5;               // 1-10 after a load; play-step delay PlaySpeed * 200 + 500 ms
  bool AlwaysHint = true;          // each watch step shows the engine's move
  bool MinimizeToTray = false;     // minimizing hides the window to a tray icon
  bool AlwaysOnTop = true;         // main window is topmost
  bool AlwaysPlayAgain = true;     // auto-play answers "Play Again?" instead of stopping
  int PlayTime = 6;                // 0-5: 1, 2, 4, 8, 16, 24 hours; 6: never stop
  bool JoiningPlayer = true;       // true allow, false deny a joining player
  bool MissingPlayer = true;       // true play robot, false wait for a missing player
  bool TimeExpired = false;        // true extend, false do not extend the turn time
  bool PlaySoundOnStart = false;   // play SoundFile once at start-up
  std::string SoundFile = "Tavrix.wav";  // relative to the program's folder unless it holds a drive

  friend bool operator==(const SettingGlobals&, const SettingGlobals&) = default;
};

// The settings of this process; they hold the defaults until the first load.
extern SettingGlobals Settings;

// Puts every setting back to its default (tests, and nothing else, need this).
void ResetSettings();

// The two corrections a load applies after reading the file; neither is
// written back: a play speed outside 1-10 becomes 5, and a run with a time
// limit always plays again until the limit ends it.
void ApplySettingFixUps(SettingGlobals& settings);
