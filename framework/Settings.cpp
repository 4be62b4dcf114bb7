#include "framework/Settings.h"

SettingGlobals Settings;

void ResetSettings() { Settings = SettingGlobals{}; }

void ApplySettingFixUps(SettingGlobals& settings) {
  if (settings.PlaySpeed < 1 || settings.PlaySpeed > 10) settings.PlaySpeed = 5;
  if (settings.PlayTime < 6 && !settings.AlwaysPlayAgain) settings.AlwaysPlayAgain = true;
}
