// The INI settings through the real private-profile functions: the file
// beside the test program stands in for the one beside Kelvadi.
#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "framework/Config.h"
#include "framework/FullPath.h"
#include "framework/LoadSettings.h"
#include "framework/ProgramFolder.h"
#include "framework/SettingKeys.h"
#include "framework/Settings.h"
#include "tests/win/WinTestFiles.h"

namespace {

class IniFile : public testing::Test {
 protected:
  void SetUp() override {
    DeleteFileA(path_.c_str());
    ResetSettings();
  }
  void TearDown() override {
    DeleteFileA(path_.c_str());
    ResetSettings();
  }
  void Write(const std::string& text) { std::ofstream(path_, std::ios::binary) << text; }
  bool Exists() const { return GetFileAttributesA(path_.c_str()) != INVALID_FILE_ATTRIBUTES; }

  const std::string path_ = GetProgramFolder() + "\\Tavrix.ini";
};

TEST_F(IniFile, ConfigAndProgramFolderPointBesideTheProgram) {
  const std::string program = GetProgramFilePath();
  EXPECT_EQ(GetProgramFolder(), program.substr(0, program.rfind('\\')));
  EXPECT_EQ(CConfig().Path(), path_);
}

TEST_F(IniFile, MissingFileLoadsDefaultsAndIsNotCreated) {
  Settings.PlaySpeed = 9;
  Settings.AlwaysHint = false;
  Settings.SoundFile = "x.wav";
  LoadSettings();
  EXPECT_TRUE(Settings == SettingGlobals{}) << "every setting holds its default";
  EXPECT_FALSE(Exists());
}

TEST_F(IniFile, EveryKeyLoadsFromItsSection) {
  Write("[SPEED]\nPlaySpeed:=7\n"
        "[GENERAL]\nAlwaysHint:=0\nMinimizeToTray:=1\nAlwaysOnTop:=0\n"
        "[AUTO-PLAY]\nAlwaysPlayAgain:=0\nPlayTime:=6\nJoiningPlayer=0\nMissingPlayer=0\n"
        "TimeExpired=1\n"
        "[SOUND]\nPlaySoundOnStart2:=1\nSoundFile:=D:\\music\\ding.wav\n");
  LoadSettings();
  EXPECT_EQ(Settings.PlaySpeed, 7);
  EXPECT_FALSE(Settings.AlwaysHint);
  EXPECT_TRUE(Settings.MinimizeToTray);
  EXPECT_FALSE(Settings.AlwaysOnTop);
  EXPECT_FALSE(Settings.AlwaysPlayAgain);
  EXPECT_EQ(Settings.PlayTime, 6);
  EXPECT_FALSE(Settings.JoiningPlayer);
  EXPECT_FALSE(Settings.MissingPlayer);
  EXPECT_TRUE(Settings.TimeExpired);
  EXPECT_TRUE(Settings.PlaySoundOnStart);
  EXPECT_EQ(Settings.SoundFile, "D:\\music\\ding.wav");
}

struct LoadRow {
  const char* file;
  int speed, time;
  bool playAgain, joining;
};

TEST_F(IniFile, FixUpsAndOddValues) {
  const LoadRow rows[] = {
      {"[SPEED]\nPlaySpeed:=0\n", 5, 6, true, true},
      {"[SPEED]\nPlaySpeed:=11\n", 5, 6, true, true},
      {"[SPEED]\nPlaySpeed:=1\n", 1, 6, true, true},
      {"[SPEED]\nPlaySpeed:=10\n", 10, 6, true, true},
      {"[SPEED]\nPlaySpeed:=fast\n", 5, 6, true, true},
      {"[AUTO-PLAY]\nPlayTime:=3\nAlwaysPlayAgain:=0\n", 5, 3, true, true},
      {"[AUTO-PLAY]\nPlayTime:=6\nAlwaysPlayAgain:=0\n", 5, 6, false, true},
      {"[AUTO-PLAY]\nPlayTime:=42\nAlwaysPlayAgain:=0\n", 5, 42, false, true},
      // Keys differ by their colon: these two are other keys and are ignored.
      {"[SPEED]\nPlaySpeed=2\n[AUTO-PLAY]\nJoiningPlayer:=0\n", 5, 6, true, true},
      // Any value but 0 is true; section and key names ignore case.
      {"[AUTO-PLAY]\nAlwaysPlayAgain:=2\nJoiningPlayer=-1\n", 5, 6, true, true},
      {"[auto-play]\njoiningplayer=0\n[speed]\nplayspeed:=8\n", 8, 6, true, false},
      {"garbage without sections\n=\n[SPEED\nPlaySpeed:=3\n", 5, 6, true, true},
  };
  for (const LoadRow& r : rows) {
    SCOPED_TRACE(r.file);
    Write(r.file);
    LoadSettings();
    EXPECT_EQ(Settings.PlaySpeed, r.speed);
    EXPECT_EQ(Settings.PlayTime, r.time);
    EXPECT_EQ(Settings.AlwaysPlayAgain, r.playAgain);
    EXPECT_EQ(Settings.JoiningPlayer, r.joining);
  }
}

TEST_F(IniFile, WritesRoundTripThroughTheFile) {
  const CConfig config;
  config.WriteInt(SECTION_SPEED, KEY_PLAY_SPEED, 3);
  config.WriteInt(SECTION_AUTO_PLAY, KEY_PLAY_TIME, -2);
  config.WriteInt(SECTION_AUTO_PLAY, KEY_JOINING_PLAYER, 0);
  EXPECT_TRUE(config.WriteString(SECTION_SOUND, KEY_SOUND_FILE, "sounds\\a b.wav"));
  ASSERT_TRUE(Exists());

  EXPECT_EQ(config.GetInt(SECTION_SPEED, KEY_PLAY_SPEED, 5), 3u);
  EXPECT_EQ(static_cast<int>(config.GetInt(SECTION_AUTO_PLAY, KEY_PLAY_TIME, 6)), -2);
  EXPECT_EQ(config.GetString(SECTION_SOUND, KEY_SOUND_FILE, "x"), "sounds\\a b.wav");
  EXPECT_EQ(config.GetString(SECTION_SOUND, "Missing:", "fallback"), "fallback");
  EXPECT_EQ(config.GetInt("NOSECTION", KEY_PLAY_SPEED, 4), 4u);

  // The colon stays part of the key in the file.
  const std::string text = ReadFileBytes(path_);
  EXPECT_NE(text.find("PlaySpeed:=3"), std::string::npos) << text;
  EXPECT_NE(text.find("JoiningPlayer=0"), std::string::npos) << text;

  LoadSettings();
  EXPECT_EQ(Settings.PlaySpeed, 3);
  EXPECT_EQ(Settings.PlayTime, -2);
  EXPECT_TRUE(Settings.AlwaysPlayAgain);  // a time limit forces play-again
  EXPECT_FALSE(Settings.JoiningPlayer);
  EXPECT_EQ(Settings.SoundFile, "sounds\\a b.wav");
  EXPECT_EQ(MakeFullPath(GetProgramFolder(), Settings.SoundFile.c_str()),
            GetProgramFolder() + "\\sounds\\a b.wav");
}

TEST_F(IniFile, LongStringValueIsKeptWhole) {
  const std::string longName(5000, 'w');
  const CConfig config;
  config.WriteString(SECTION_SOUND, KEY_SOUND_FILE, longName.c_str());
  EXPECT_EQ(config.GetString(SECTION_SOUND, KEY_SOUND_FILE, ""), longName);
}

}  // namespace
