#pragma once
// Runs the program's main dialog for a test: the script runs on the dialog's
// own thread once the dialog shows, away from the screen's top-left corner
// (the tray's place under Wine), and the dialog ends after it. Every test
// starts from the program-start state and no INI file; the ticker fetches
// from a closed local port unless the test serves one.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/AppState.h"
#include "app/BaseTemplateDlg.h"
#include "app/PlayTimers.h"
#include "app/StaticObjects.h"
#include "engine/EngineState.h"
#include "engine/PlayFlags.h"
#include "framework/Config.h"
#include "framework/Settings.h"
#include "res/resource.h"
#include "screen/InputMath.h"
#include "screen/InputPrimitives.h"
#include "screen/ScreenState.h"
#include "tests/win/PumpUntil.h"
#include "tests/win/UserMouse.h"

class MainDialogHarness : public CBaseTemplateDlg {
 public:
  std::function<void(MainDialogHarness&)> whileShown;
  std::string tickerUrl = "http://127.0.0.1:9/tickertext/ticker.txt";
  // IDCANCEL once the dialog itself ended (closing it, Exit).
  INT_PTR endedWith = 0;
  // Where the dialog's window stands on the screen.
  POINT placeAt{320, 160};
  // The play steps run so far: play ticks that found the dialog ready and idle.
  int playSteps = 0;
  // Ctrl held once the program's start-up had run: only the tests press it,
  // so it was held all through that start-up.
  bool ctrlHeldAfterStart = false;

  const std::string& Text(int slot) const { return m_texts[slot]; }
  MorritDisplay& Display() { return m_display; }
  bool IsExpanded() const { return m_expanded != FALSE; }
  bool ReadyAndIdle() const { return Ready && Idle; }
  bool IsClockEnabled() const { return ClockEnabled; }
  HWND Item(int id) const { return ::GetDlgItem(m_hWnd, id); }
  // Sends a command as a menu or button would.
  void Command(UINT id) { SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0); }

 protected:
  std::string TickerUrl() const override { return tickerUrl; }
  void OnCancel() override {
    endedWith = IDCANCEL;
    CBaseTemplateDlg::OnCancel();
  }
  BOOL OnInitDialog() override {
    const BOOL result = CBaseTemplateDlg::OnInitDialog();
    ctrlHeldAfterStart = (::GetAsyncKeyState(VK_CONTROL) & 0x8000) != 0;
    SetWindowPos(nullptr, placeAt.x, placeAt.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    ::SetCursorPos(1100, 900);
    SetTimer(kStartTimer, 30);
    return result;
  }
  void OnTimer(UINT_PTR id) override {
    if (id == IDT_PLAY && ReadyAndIdle()) ++playSteps;
    if (id != kStartTimer) return CBaseTemplateDlg::OnTimer(id);
    KillTimer(kStartTimer);
    PumpUntil([&] { return IsWindowVisible() != FALSE; });
    WaitPumping(100);
    if (whileShown) whileShown(*this);
    if (!endedWith) EndDialog(IDOK);
  }

 private:
  static constexpr UINT_PTR kStartTimer = 4711;
};

// Clicks a screen point with the real mouse once the pointer is there.
inline void ClickScreen(POINT p) {
  ::SetCursorPos(p.x, p.y);
  for (int i = 0; i < 50; ++i) {
    POINT now{};
    ::GetCursorPos(&now);
    if (now.x == p.x && now.y == p.y) break;
    ::Sleep(20);
  }
  ::Sleep(50);
  UserMouseButtons(MOUSE_LEFT_DOWN);
  ::Sleep(30);
  UserMouseButtons(MOUSE_LEFT_UP);
}

// Each test starts from the program's start and leaves no INI file and no
// ticker thread behind.
class MainDialogTest : public testing::Test {
 protected:
  void SetUp() override {
    ::DeleteFileA(iniPath_.c_str());
    ResetAppState();
    ResetEngineState();
    ResetPlayFlags();
    ResetSettings();
    ResetScreenState();
    TickerKeywords.clear();
  }
  void TearDown() override {
    Ticker.StopTicker(5000);
    ::DeleteFileA(iniPath_.c_str());
  }
  // Writes one key of the INI file beside the program.
  void WriteSetting(const char* section, const char* key, int value) { CConfig().WriteInt(section, key, value); }

  const std::string iniPath_ = CConfig().Path();
};
