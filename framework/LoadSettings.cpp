#include "framework/LoadSettings.h"

#include "framework/Config.h"
#include "framework/SettingKeys.h"
#include "framework/Settings.h"

void LoadSettings() {
  const CConfig config;
  const SettingGlobals defaults;
  const auto readInt = [&](const char* section, const char* key, int def) {
    return static_cast<int>(config.GetInt(section, key, def));
  };
  const auto readBool = [&](const char* section, const char* key, bool def) {
    return readInt(section, key, def ? 1 : 0) != 0;
  };

  SettingGlobals& s = Settings;
  s.PlaySpeed = readInt(SECTION_SPEED, KEY_PLAY_SPEED, defaults.PlaySpeed);
  s.AlwaysHint = readBool(SECTION_GENERAL, KEY_ALWAYS_HINT, defaults.AlwaysHint);
  s.MinimizeToTray = readBool(SECTION_GENERAL, KEY_MINIMIZE_TO_TRAY, defaults.MinimizeToTray);
  s.AlwaysOnTop = readBool(SECTION_GENERAL, KEY_ALWAYS_ON_TOP, defaults.AlwaysOnTop);
  s.AlwaysPlayAgain = readBool(SECTION_AUTO_PLAY, KEY_ALWAYS_PLAY_AGAIN, defaults.AlwaysPlayAgain);
  s.PlayTime = readInt(SECTION_AUTO_PLAY, KEY_PLAY_TIME, defaults.PlayTime);
  s.JoiningPlayer = readBool(SECTION_AUTO_PLAY, KEY_JOINING_PLAYER, defaults.JoiningPlayer);
  s.MissingPlayer = readBool(SECTION_AUTO_PLAY, KEY_MISSING_PLAYER, defaults.MissingPlayer);
  s.TimeExpired = readBool(SECTION_AUTO_PLAY, KEY_TIME_EXPIRED, defaults.TimeExpired);
  s.PlaySoundOnStart =
      readBool(SECTION_SOUND, KEY_PLAY_SOUND_ON_START, defaults.PlaySoundOnStart);
  s.SoundFile = config.GetString(SECTION_SOUND, KEY_SOUND_FILE, defaults.SoundFile.c_str());
  ApplySettingFixUps(s);
}
