#pragma once
// Where each setting lives in the INI file: the file name, the sections in
// file order and the exact keys. Several keys end in a colon that belongs to
// the key; three do not. The loader and the options dialog share these.

inline constexpr char INI_FILE_NAME[] = "Tavrix.ini";

inline constexpr char SECTION_SPEED[] = "SPEED";
inline constexpr char SECTION_GENERAL[] = "GENERAL";
inline constexpr char SECTION_AUTO_PLAY[] = "AUTO-PLAY";
inline constexpr char SECTION_SOUND[] = "SOUND";

inline constexpr char KEY_PLAY_SPEED[] = "PlaySpeed:";
inline constexpr char KEY_ALWAYS_HINT[] = "AlwaysHint:";
inline constexpr char KEY_MINIMIZE_TO_TRAY[] = "MinimizeToTray:";
inline constexpr char KEY_ALWAYS_ON_TOP[] = "AlwaysOnTop:";
inline constexpr char KEY_ALWAYS_PLAY_AGAIN[] = "AlwaysPlayAgain:";
inline constexpr char KEY_PLAY_TIME[] = "PlayTime:";
inline constexpr char KEY_JOINING_PLAYER[] = "JoiningPlayer";
inline constexpr char KEY_MISSING_PLAYER[] = "MissingPlayer";
inline constexpr char KEY_TIME_EXPIRED[] = "TimeExpired";
inline constexpr char KEY_PLAY_SOUND_ON_START[] = "PlaySoundOnStart2:";
inline constexpr char KEY_SOUND_FILE[] = "SoundFile:";
