#pragma once
// CProgramOptions: the modal "Program options" dialog (template 130), in which
// the user edits the eleven settings; OK writes every one of them to the INI
// file, Cancel writes nothing. The caller reloads the settings after OK.
#include <string>

#include "platform/Controls.h"
#include "platform/Dialog.h"

struct SettingGlobals;

// The icons of the sound play and browse buttons (133 and 134, 16 x 16),
// loaded once by the main dialog.
extern HICON SoundPlayIcon;
extern HICON SoundBrowseIcon;

class CProgramOptions : public CDialog {
 public:
  explicit CProgramOptions(CWnd* parent = nullptr);

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnHScroll(UINT code, UINT pos, HWND scrollBar) override;

  void OnAlwaysPlayAgain();
  void OnSelChangePlayTime();
  void OnPlaySoundOnStartup();
  void OnPlaySound();
  void OnBrowseSound();
  void OnDefault();

  void LoadFromGlobals();
  void SaveSettings();

  CButton m_browseButton;
  CButton m_playButton;
  CSliderCtrl m_speedSlider;
  CComboBox m_playTimeList;
  BOOL m_alwaysOnTop = FALSE;
  BOOL m_alwaysHint = FALSE;
  BOOL m_minimizeToTray = FALSE;
  BOOL m_alwaysPlayAgain = FALSE;
  BOOL m_playSoundOnStartup = FALSE;
  std::string m_soundFile;

 private:
  // The speed group box's caption for the slider's position.
  void ShowSpeed();
  // The controls show these values, the radio buttons included.
  void Show(const SettingGlobals& values);
};
