#pragma once
// CBaseTemplateDlg: the program's main window. A skinned dialog (template
// 102, skin 156) that owns the engine, the game screen and the board
// display; it watches the game on its timers, shows hints, plays single
// moves and whole games, counts games, wins and tokens, and hides into the
// tray. Its members are split by concern:
//   DialogSetup.cpp      construction, set-up, layout, DPI, collapse, dispatch
//   PlayLoop.cpp         timers, watch and play steps, the three play buttons
//   DialogStatistics.cpp statistics and tile marks
//   DialogCommands.cpp   menus, tray and commands
#include <map>
#include <optional>
#include <string>

#include "app/MorritDisplay.h"
#include "app/ReadingFlow.h"
#include "engine/Engine.h"
#include "framework/SkinDialog.h"
#include "screen/GameScreen.h"

class CBaseTemplateDlg : public CSkinDialog {
 public:
  explicit CBaseTemplateDlg(CWnd* parent = nullptr);
  ~CBaseTemplateDlg() override;

  // The period a timer of the dialog is armed with now; none when it is not
  // armed.
  std::optional<UINT> ArmedPeriod(UINT_PTR id) const;

  // Play (PlayLoop.cpp).
  void OnAutoPlay();
  void OnShowHint();
  void OnPlayHint();
  void StartPlayTimeTimer();
  void PlayStep();
  void MonitorStep();

  // Statistics (DialogStatistics.cpp).
  void UpdateStats(ScreenString s);

  // Set-up (DialogSetup.cpp).
  void OnCollapse();

  // Menus, tray and commands (DialogCommands.cpp).
  LRESULT OnTrayNotify(WPARAM iconId, LPARAM mouseMessage);
  void OnTrayRestore();
  // The taskbar started again: a window hidden into the tray gets its icon back.
  void OnTaskbarCreated();
  void OnProgramOptions();
  void OnAppAbout();
  void OnBugReport();
  void OnRoomSocial();
  void OnRoomBeginner();
  void OnRoomIntermediate();
  void OnRoomAdvanced();
  void OnRoomExpert();
  void OnRoomMaster();
  void OnNothing() {}

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnPaint() override;
  HCURSOR OnQueryDragIcon() override;
  void OnTimer(UINT_PTR id) override;
  void OnLButtonUp(UINT flags, POINT point) override;
  void OnSysCommand(UINT id, LPARAM param) override;
  void OnClose() override;

  // The ticker's address (tests serve their own).
  virtual std::string TickerUrl() const;

  void ArmTimer(UINT_PTR id, UINT ms);
  void DisarmTimer(UINT_PTR id);

  Engine m_engine;
  GameScreen m_screen;
  MorritDisplay m_display;
  HICON m_hIcon = nullptr;
  bool ClockEnabled = false;
  bool Ready = false;
  bool Idle = false;
  int64_t AutoPlayStart = 0;  // local time in seconds

 private:
  void LayOutControls();
  void ApplyAlwaysOnTop(bool bringToFront);
  void WatchTick();
  void PlayTick();
  // Ends auto-play, and only ends it: by the time a step decides to stop,
  // the user's own Stop, pressed during the step's pumped waits, may have
  // ended it already, and OnAutoPlay would switch it back on.
  void StopAutoPlay();
  void ShowStatistics();
  // Takes the reading on (ReadingFlow.h) as the last capture's cover
  // allows: none when it was covered.
  std::optional<ReadingChoice> TakeReading(const ScreenString& s);
  // Whether the last capture was covered; if so the status says so.
  bool ShowCoverStatus();
  // Plays the chosen move; a move that a cover kept from the game is not
  // taken as made (the engine forgets choosing it). What PlayMoves returns:
  // whether the next step may follow.
  bool PlayChosenMove(const ReadingChoice& choice);
  void OpenRoomPage(const char* room);

  std::map<UINT_PTR, UINT> m_armedTimers;
};

// The current local time in seconds (the auto-play clock's time base).
int64_t LocalTimeSeconds();
