#include "framework/ProgramOptions.h"

#include <mmsystem.h>

#include <cstdio>

#include "framework/Config.h"
#include "framework/FullPath.h"
#include "framework/ProgramFolder.h"
#include "framework/SettingKeys.h"
#include "framework/Settings.h"
#include "platform/CommandTable.h"
#include "platform/DataExchange.h"
#include "platform/FileDialog.h"
#include "res/resource.h"

HICON SoundPlayIcon = nullptr;
HICON SoundBrowseIcon = nullptr;

namespace {

constexpr int kNeverStop = 6;
constexpr const char* kPlayTimes[] = {"1 hour", "2 hour", "4 hour", "8 hour", "16 hour", "24 hour", "Never Stop"};

}  // namespace

CProgramOptions::CProgramOptions(CWnd* parent) : CDialog(IDD_PROGRAM_OPTIONS, parent) {}

void CProgramOptions::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_BROWSE_SOUND, m_browseButton);
  DDX_Control(dx, IDC_PLAY_SOUND, m_playButton);
  DDX_Control(dx, IDC_SPEED_SLIDER, m_speedSlider);
  DDX_Control(dx, IDC_PLAY_TIME, m_playTimeList);
  DDX_Check(dx, IDC_ALWAYS_ON_TOP, m_alwaysOnTop);
  DDX_Check(dx, IDC_ALWAYS_HINT, m_alwaysHint);
  DDX_Check(dx, IDC_MINIMIZE_TO_TRAY, m_minimizeToTray);
  DDX_Check(dx, IDC_ALWAYS_PLAY_AGAIN, m_alwaysPlayAgain);
  DDX_Check(dx, IDC_PLAY_SOUND_ON_STARTUP, m_playSoundOnStartup);
  DDX_Text(dx, IDC_SOUND_FILE, m_soundFile);
}

BOOL CProgramOptions::OnInitDialog() {
  CDialog::OnInitDialog();
  for (const char* entry : kPlayTimes) m_playTimeList.AddString(entry);
  m_speedSlider.SetRange(1, 10, FALSE);
  m_speedSlider.SetTicFreq(1);
  m_browseButton.SetIcon(SoundBrowseIcon);
  m_playButton.SetIcon(SoundPlayIcon);
  LoadFromGlobals();
  return TRUE;
}

BOOL CProgramOptions::OnCommand(WPARAM wParam, LPARAM lParam) {
  static constexpr CommandEntry<CProgramOptions> kCommands[] = {
      {IDC_ALWAYS_PLAY_AGAIN, BN_CLICKED, &CProgramOptions::OnAlwaysPlayAgain},
      {IDC_PLAY_TIME, CBN_SELCHANGE, &CProgramOptions::OnSelChangePlayTime},
      {IDC_PLAY_SOUND_ON_STARTUP, BN_CLICKED, &CProgramOptions::OnPlaySoundOnStartup},
      {IDC_PLAY_SOUND, BN_CLICKED, &CProgramOptions::OnPlaySound},
      {IDC_BROWSE_SOUND, BN_CLICKED, &CProgramOptions::OnBrowseSound},
      {IDC_DEFAULT, BN_CLICKED, &CProgramOptions::OnDefault},
  };
  return DispatchCommand(*this, kCommands, wParam) || CDialog::OnCommand(wParam, lParam);
}

void CProgramOptions::ShowSpeed() {
  char caption[64];
  std::snprintf(caption, sizeof caption, "Play Speed        %d  ", m_speedSlider.GetPos());
  GetDlgItem(IDC_SPEED_GROUP).SetWindowText(caption);
}

void CProgramOptions::LoadFromGlobals() {
  if (Settings.PlaySpeed < 1 || Settings.PlaySpeed > 10) Settings.PlaySpeed = 5;
  Show(Settings);
}

void CProgramOptions::Show(const SettingGlobals& values) {
  m_alwaysHint = values.AlwaysHint;
  m_minimizeToTray = values.MinimizeToTray;
  m_alwaysOnTop = values.AlwaysOnTop;
  m_alwaysPlayAgain = values.AlwaysPlayAgain;
  m_playTimeList.SetCurSel(values.PlayTime);  // outside 0-6: no selection
  m_playSoundOnStartup = values.PlaySoundOnStart;
  m_soundFile = values.SoundFile;
  m_speedSlider.SetPos(values.PlaySpeed);
  ShowSpeed();

  UpdateData(FALSE);
  OnPlaySoundOnStartup();
  OnAlwaysPlayAgain();
  CheckDlgButton(IDC_MISSING_ROBOT, values.MissingPlayer ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(IDC_MISSING_WAIT, values.MissingPlayer ? BST_UNCHECKED : BST_CHECKED);
  CheckDlgButton(IDC_JOINING_ALLOW, values.JoiningPlayer ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(IDC_JOINING_DENY, values.JoiningPlayer ? BST_UNCHECKED : BST_CHECKED);
  CheckDlgButton(IDC_EXPIRED_EXTEND, values.TimeExpired ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(IDC_EXPIRED_KEEP, values.TimeExpired ? BST_UNCHECKED : BST_CHECKED);
}

void CProgramOptions::SaveSettings() {
  UpdateData(TRUE);
  const CConfig config;
  config.WriteInt(SECTION_SPEED, KEY_PLAY_SPEED, m_speedSlider.GetPos());
  config.WriteInt(SECTION_GENERAL, KEY_ALWAYS_HINT, m_alwaysHint);
  config.WriteInt(SECTION_GENERAL, KEY_MINIMIZE_TO_TRAY, m_minimizeToTray);
  config.WriteInt(SECTION_GENERAL, KEY_ALWAYS_ON_TOP, m_alwaysOnTop);
  config.WriteInt(SECTION_AUTO_PLAY, KEY_ALWAYS_PLAY_AGAIN, m_alwaysPlayAgain);
  config.WriteInt(SECTION_AUTO_PLAY, KEY_PLAY_TIME, m_playTimeList.GetCurSel());
  config.WriteInt(SECTION_AUTO_PLAY, KEY_JOINING_PLAYER, Settings.JoiningPlayer);
  config.WriteInt(SECTION_AUTO_PLAY, KEY_MISSING_PLAYER, Settings.MissingPlayer);
  config.WriteInt(SECTION_AUTO_PLAY, KEY_TIME_EXPIRED, Settings.TimeExpired);
  config.WriteInt(SECTION_SOUND, KEY_PLAY_SOUND_ON_START, m_playSoundOnStartup);
  config.WriteString(SECTION_SOUND, KEY_SOUND_FILE, m_soundFile.c_str());
}

void CProgramOptions::OnOK() {
  Settings.MissingPlayer = IsDlgButtonChecked(IDC_MISSING_ROBOT) == BST_CHECKED;
  Settings.JoiningPlayer = IsDlgButtonChecked(IDC_JOINING_ALLOW) == BST_CHECKED;
  Settings.TimeExpired = IsDlgButtonChecked(IDC_EXPIRED_EXTEND) == BST_CHECKED;
  SaveSettings();
  CDialog::OnOK();
}

void CProgramOptions::OnHScroll(UINT code, UINT pos, HWND scrollBar) {
  ShowSpeed();
  CDialog::OnHScroll(code, pos, scrollBar);
}

void CProgramOptions::OnAlwaysPlayAgain() {
  const BOOL before = m_alwaysPlayAgain;
  UpdateData(TRUE);
  m_playTimeList.EnableWindow(m_alwaysPlayAgain);
  // A time limit always goes with playing again.
  if (before && !m_alwaysPlayAgain) m_playTimeList.SetCurSel(kNeverStop);
}

void CProgramOptions::OnSelChangePlayTime() {
  UpdateData(TRUE);
  m_alwaysPlayAgain = TRUE;
  UpdateData(FALSE);
}

void CProgramOptions::OnPlaySoundOnStartup() {
  UpdateData(TRUE);
  GetDlgItem(IDC_SOUND_FILE).EnableWindow(m_playSoundOnStartup);
  m_playButton.EnableWindow(m_playSoundOnStartup);
  m_browseButton.EnableWindow(m_playSoundOnStartup);
}

void CProgramOptions::OnPlaySound() {
  UpdateData(TRUE);
  if (m_soundFile.empty()) return;
  sndPlaySoundA(MakeFullPath(GetProgramFolder(), m_soundFile.c_str()).c_str(), SND_ASYNC);
}

void CProgramOptions::OnBrowseSound() {
  CFileDialog browse(TRUE, "wav", "*.wav", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, nullptr, this);
  if (browse.DoModal() != IDOK) return;
  m_soundFile = browse.GetPathName();
  GetDlgItem(IDC_SOUND_FILE).SetWindowText(m_soundFile);
}

void CProgramOptions::OnDefault() { Show(SettingGlobals{}); }
