// The options dialog driven like a person would: what it shows, how its
// controls follow each other, and exactly what OK and Cancel leave in the INI file.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "framework/Config.h"
#include "framework/LoadSettings.h"
#include "framework/ProgramOptions.h"
#include "framework/Settings.h"
#include "res/resource.h"
#include "tests/win/WinTestFiles.h"
#include "tests/win/dialogs/DialogDriver.h"

namespace {

constexpr char kTitle[] = "Program options";

// The file's lines without line ends and blank lines.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

int Selection(HWND dialog) {
  return static_cast<int>(::SendDlgItemMessageA(dialog, IDC_PLAY_TIME, CB_GETCURSEL, 0, 0));
}

// Moves the slider as a drag does: the position, then the scroll message.
void MoveSlider(HWND dialog, int position) {
  HWND slider = ::GetDlgItem(dialog, IDC_SPEED_SLIDER);
  ::SendMessageA(slider, TBM_SETPOS, TRUE, position);
  ::SendMessageA(dialog, WM_HSCROLL, MAKEWPARAM(TB_THUMBTRACK, position), reinterpret_cast<LPARAM>(slider));
}

class OptionsDialog : public testing::Test {
 protected:
  void SetUp() override {
    ::DeleteFileA(path_.c_str());
    ResetSettings();
    SoundPlayIcon = static_cast<HICON>(
        ::LoadImageA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_SOUND_PLAY), IMAGE_ICON, 16, 16, 0));
    SoundBrowseIcon = static_cast<HICON>(
        ::LoadImageA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_SOUND_BROWSE), IMAGE_ICON, 16, 16, 0));
  }
  void TearDown() override {
    ::DeleteFileA(path_.c_str());
    ResetSettings();
  }

  INT_PTR Run(const std::function<void(HWND)>& script) {
    return RunDriven(kTitle, [] { return CProgramOptions().DoModal(); }, script);
  }

  const std::string path_ = CConfig().Path();
};

TEST_F(OptionsDialog, ShowsTheSettingsThenDefaultAndOkWriteTheDefaultTable) {
  Settings.PlaySpeed = 9;
  Settings.AlwaysHint = false;
  Settings.MinimizeToTray = true;
  Settings.AlwaysOnTop = false;
  Settings.AlwaysPlayAgain = false;
  Settings.JoiningPlayer = false;
  Settings.MissingPlayer = false;
  Settings.TimeExpired = true;
  Settings.PlaySoundOnStart = true;
  Settings.SoundFile = "D:\\sounds\\ding.wav";
  const SettingGlobals before = Settings;

  const INT_PTR result = Run([](HWND d) {
    EXPECT_EQ(Text(d, IDC_SPEED_GROUP), "Play Speed        9  ");
    EXPECT_FALSE(Checked(d, IDC_ALWAYS_HINT));
    EXPECT_TRUE(Checked(d, IDC_MINIMIZE_TO_TRAY));
    EXPECT_FALSE(Checked(d, IDC_ALWAYS_ON_TOP));
    EXPECT_FALSE(Checked(d, IDC_ALWAYS_PLAY_AGAIN));
    EXPECT_FALSE(Enabled(d, IDC_PLAY_TIME));
    EXPECT_EQ(Selection(d), 6);
    EXPECT_EQ(Text(d, IDC_SOUND_FILE), "D:\\sounds\\ding.wav");
    EXPECT_TRUE(Enabled(d, IDC_SOUND_FILE));
    for (int id : {IDC_JOINING_DENY, IDC_MISSING_WAIT, IDC_EXPIRED_EXTEND}) EXPECT_TRUE(Checked(d, id)) << id;
    for (int id : {IDC_JOINING_ALLOW, IDC_MISSING_ROBOT, IDC_EXPIRED_KEEP}) EXPECT_FALSE(Checked(d, id)) << id;
    SaveScreenshot(d, "kelvadi_options.bmp");

    Click(d, IDC_DEFAULT);
    EXPECT_EQ(Text(d, IDC_SPEED_GROUP), "Play Speed        5  ");
    EXPECT_TRUE(Enabled(d, IDC_PLAY_TIME));
    for (int id : {IDC_SOUND_FILE, IDC_PLAY_SOUND, IDC_BROWSE_SOUND}) EXPECT_FALSE(Enabled(d, id)) << id;
    Click(d, IDOK);
  });

  EXPECT_EQ(result, IDOK);
  const std::vector<std::string> expected = {
      "[SPEED]",          "PlaySpeed:=5",        "[GENERAL]",       "AlwaysHint:=1",
      "MinimizeToTray:=0", "AlwaysOnTop:=1",     "[AUTO-PLAY]",     "AlwaysPlayAgain:=1",
      "PlayTime:=6",      "JoiningPlayer=1",     "MissingPlayer=1", "TimeExpired=0",
      "[SOUND]",          "PlaySoundOnStart2:=0", "SoundFile:=Tavrix.wav"};
  EXPECT_EQ(Lines(ReadFileBytes(path_)), expected);
  // OK sets the three radio settings itself; the rest wait for the caller's reload.
  SettingGlobals radiosOnly = before;
  radiosOnly.JoiningPlayer = true;
  radiosOnly.MissingPlayer = true;
  radiosOnly.TimeExpired = false;
  EXPECT_EQ(Settings, radiosOnly);
  LoadSettings();
  EXPECT_EQ(Settings, SettingGlobals{});
}

TEST_F(OptionsDialog, ControlsFollowEachOther) {
  Settings.PlayTime = 3;  // "8 hour"
  Run([](HWND d) {
    EXPECT_EQ(Selection(d), 3);
    EXPECT_TRUE(Enabled(d, IDC_PLAY_TIME));

    Click(d, IDC_ALWAYS_PLAY_AGAIN);  // untick: no time limit without playing again
    EXPECT_FALSE(Checked(d, IDC_ALWAYS_PLAY_AGAIN));
    EXPECT_EQ(Selection(d), 6);
    EXPECT_FALSE(Enabled(d, IDC_PLAY_TIME));
    Click(d, IDC_ALWAYS_PLAY_AGAIN);
    EXPECT_TRUE(Enabled(d, IDC_PLAY_TIME));
    EXPECT_EQ(Selection(d), 6);

    Click(d, IDC_ALWAYS_PLAY_AGAIN);
    HWND list = ::GetDlgItem(d, IDC_PLAY_TIME);
    ::SendMessageA(list, CB_SETCURSEL, 1, 0);  // "2 hour"
    ::SendMessageA(d, WM_COMMAND, MAKEWPARAM(IDC_PLAY_TIME, CBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
    EXPECT_TRUE(Checked(d, IDC_ALWAYS_PLAY_AGAIN));
    EXPECT_EQ(Selection(d), 1);

    MoveSlider(d, 7);
    EXPECT_EQ(Text(d, IDC_SPEED_GROUP), "Play Speed        7  ");
    MoveSlider(d, 10);
    EXPECT_EQ(Text(d, IDC_SPEED_GROUP), "Play Speed        10  ");

    for (int id : {IDC_SOUND_FILE, IDC_PLAY_SOUND, IDC_BROWSE_SOUND}) EXPECT_FALSE(Enabled(d, id)) << id;
    Click(d, IDC_PLAY_SOUND_ON_STARTUP);
    for (int id : {IDC_SOUND_FILE, IDC_PLAY_SOUND, IDC_BROWSE_SOUND}) EXPECT_TRUE(Enabled(d, id)) << id;
    Click(d, IDC_PLAY_SOUND);  // a sound that cannot be heard here: nothing to see, nothing breaks
    Click(d, IDOK);
  });
  EXPECT_EQ(CConfig().GetInt("AUTO-PLAY", "PlayTime:", -9), 1u);
  EXPECT_EQ(CConfig().GetInt("SPEED", "PlaySpeed:", -9), 10u);
  EXPECT_EQ(CConfig().GetInt("SOUND", "PlaySoundOnStart2:", -9), 1u);
}

TEST_F(OptionsDialog, CancelLeavesTheFileAndTheSettingsAsTheyWere) {
  const std::string file = "[SPEED]\r\nPlaySpeed:=3\r\n[GENERAL]\r\nAlwaysHint:=0\r\n; a note of the user's\r\n";
  std::ofstream(path_, std::ios::binary) << file;
  LoadSettings();
  const SettingGlobals before = Settings;
  const INT_PTR result = Run([](HWND d) {
    EXPECT_EQ(Text(d, IDC_SPEED_GROUP), "Play Speed        3  ");
    Click(d, IDC_DEFAULT);
    Click(d, IDC_JOINING_DENY);
    Click(d, IDCANCEL);
  });
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_EQ(ReadFileBytes(path_), file);
  EXPECT_EQ(Settings, before);
}

TEST_F(OptionsDialog, BrowsedSoundKeepsItsFullPath) {
  const TempFile sound(".wav");
  const std::string& chosen = sound.path();
  std::ofstream(chosen, std::ios::binary) << "RIFF";
  Settings.PlaySoundOnStart = true;
  Run([&chosen](HWND d) {
    ::PostMessageA(d, WM_COMMAND, MAKEWPARAM(IDC_BROWSE_SOUND, BN_CLICKED),
                   reinterpret_cast<LPARAM>(::GetDlgItem(d, IDC_BROWSE_SOUND)));
    HWND open = WaitForDialog("Open");
    if (!open) {
      ADD_FAILURE() << "no file dialog";
      Click(d, IDCANCEL);
      return;
    }
    for (int nameBox : {0x47c, 0x480}) ::SetDlgItemTextA(open, nameBox, chosen.c_str());
    Click(open, IDOK);
    for (int tries = 0; tries < 100 && Text(d, IDC_SOUND_FILE) != chosen; ++tries) ::Sleep(20);
    EXPECT_EQ(Text(d, IDC_SOUND_FILE), chosen);
    Click(d, IDOK);
  });
  EXPECT_EQ(CConfig().GetString("SOUND", "SoundFile:", ""), chosen);
}

}  // namespace
