// The main dialog on screen: what its start-up sets up, the Ctrl key,
// Collapse, clicks on the tile cells, and the play buttons without a game.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

#include "app/BoardDrawing.h"
#include "app/PlayTimers.h"
#include "app/TrayIcon.h"
#include "framework/ProgramOptions.h"
#include "screen/InputMath.h"
#include "tests/win/LocalHttpServer.h"
#include "tests/win/TickerRecords.h"
#include "tests/win/app/MainDialogHarness.h"

namespace {

RECT ChildRect(HWND dialog, HWND child) {
  RECT rect{};
  ::GetWindowRect(child, &rect);
  ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

bool IsTopmost(HWND window) { return (::GetWindowLongPtrA(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }

// Presses or releases a key as the keyboard would.
void SendKey(WORD key, bool down) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
  ::SendInput(1, &input, sizeof input);
}

TEST_F(MainDialogTest, StartUpLoadsTheSettingsResetsTheMemoryAndArmsTheWatch) {
  WriteSetting("SPEED", "PlaySpeed:", 7);
  WriteSetting("GENERAL", "AlwaysOnTop:", 0);
  for (std::string& tile : g_EngineState.TilesLeft) tile = "..";
  g_EngineState.MissingPips = "34";
  g_EngineState.ScoringHints = "550";
  g_AppState.TileMarks[2] = true;

  MainDialogHarness dialog;
  dialog.whileShown = [&](MainDialogHarness& d) {
    EXPECT_EQ(Settings.PlaySpeed, 7);
    EXPECT_FALSE(IsTopmost(d.m_hWnd));
    EXPECT_EQ(ScreenState.MainWindow, d.m_hWnd);
    for (int i = 0; i < TILE_COUNT; ++i) EXPECT_EQ(g_EngineState.TilesLeft[i], TileSet[i]);
    EXPECT_EQ(g_EngineState.MissingPips, "");
    EXPECT_EQ(g_EngineState.ScoringHints, "");
    EXPECT_FALSE(g_AppState.TileMarks[2]);
    EXPECT_EQ(d.Text(2), "Games: 0");
    EXPECT_EQ(d.Text(3), "Wins: 0");
    EXPECT_EQ(d.Text(4), "Tokens: 0");
    EXPECT_TRUE(d.ReadyAndIdle());
    EXPECT_FALSE(d.IsClockEnabled());
    EXPECT_EQ(d.ArmedPeriod(IDT_WATCH_GAME), kWatchMs);
    EXPECT_EQ(d.ArmedPeriod(IDT_CLOCK_DELAY), kClockDelayMs);
    EXPECT_EQ(TickerKeywords, (std::vector<std::string>{"ALL", "DOMINO", "BOARD", "POGO"}));

    const HICON icon = ::LoadIconA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDR_MAINFRAME));
    EXPECT_EQ(reinterpret_cast<HICON>(d.SendMessage(WM_GETICON, ICON_BIG)), icon);
    EXPECT_EQ(reinterpret_cast<HICON>(d.SendMessage(WM_GETICON, ICON_SMALL)), icon);
    EXPECT_NE(SoundPlayIcon, nullptr);
    EXPECT_NE(SoundBrowseIcon, nullptr);

    EXPECT_EQ(TrayIconData.cbSize, NOTIFYICONDATAA_V2_SIZE);
    if constexpr (sizeof(void*) == 4) {
      EXPECT_EQ(TrayIconData.cbSize, 488u);
    }
    EXPECT_EQ(TrayIconData.hWnd, d.m_hWnd);
    EXPECT_EQ(TrayIconData.uID, 1u);
    EXPECT_EQ(TrayIconData.uFlags, 7u);
    EXPECT_EQ(TrayIconData.uCallbackMessage, 0x419u);
    EXPECT_EQ(TrayIconData.hIcon, icon);
    EXPECT_STREQ(TrayIconData.szTip, "Kelvadi");

    // No game anywhere: the first watch tick says so and re-arms.
    g_EngineState.FirstLead = false;
    EXPECT_TRUE(PumpUntil([&] { return d.Text(0) == "Game Not Found"; }));
    EXPECT_TRUE(g_EngineState.FirstLead);
    EXPECT_EQ(d.ArmedPeriod(IDT_WATCH_GAME), kWatchMs);
  };
  dialog.DoModal();
}

TEST_F(MainDialogTest, AlwaysOnTopByDefault) {
  MainDialogHarness dialog;
  dialog.whileShown = [](MainDialogHarness& d) { EXPECT_TRUE(IsTopmost(d.m_hWnd)); };
  dialog.DoModal();
}

TEST_F(MainDialogTest, AtNinetySixDpiTheClientIsTheSkinAndTheControlsSitInTheirPlaces) {
  MainDialogHarness dialog;
  dialog.whileShown = [](MainDialogHarness& d) {
    const RECT client = d.GetClientRect();
    EXPECT_EQ(client.right - client.left, 227);
    EXPECT_EQ(client.bottom - client.top, 328);
    const struct {
      int id;
      RECT rect;
    } places[] = {
        {IDC_BOARD, {11, 11, 225, 190}},      {IDC_TICKER, {152, 311, 223, 325}},
        {IDC_SHOWHINT, {16, 237, 106, 265}},  {IDC_PLAYHINT, {16, 271, 106, 299}},
        {IDC_AUTOPLAY, {120, 237, 210, 265}}, {IDC_COLLAPSE, {120, 271, 210, 299}},
    };
    for (const auto& place : places) {
      const RECT r = ChildRect(d.m_hWnd, d.Item(place.id));
      EXPECT_TRUE(::EqualRect(&r, &place.rect))
          << place.id << ": " << r.left << "," << r.top << " " << r.right << "," << r.bottom;
    }
  };
  dialog.DoModal();
}

TEST_F(MainDialogTest, CtrlHeldAtStartUpStartsNoTicker) {
  char temp[MAX_PATH] = {};
  ::GetTempPathA(MAX_PATH, temp);
  const std::string served = std::string(temp) + "kelvadi-app-ticker-" + std::to_string(::GetCurrentProcessId());
  std::filesystem::create_directories(served + "\\tickertext");
  std::ofstream(served + "\\tickertext\\ticker.txt", std::ios::binary) << Record(30, "ALL", "Hello from the maker");
  LocalHttpServer server(served);
  ASSERT_NE(server.port(), 0);

  // Held first, so that no dialog of this test was shown just before. Wine
  // brings its key state in line with the X keyboard, where Ctrl is up,
  // whenever one of its windows gets the focus or the pointer; the focus of a
  // dialog shown just before (by an earlier test too) can arrive late and lift
  // the synthesised Ctrl. A round in which Ctrl was not held all through the
  // start-up proves nothing and runs again.
  for (const bool ctrlHeld : {true, false}) {
    SCOPED_TRACE(ctrlHeld ? "Ctrl held" : "Ctrl up");
    bool checked = false;
    for (int round = 0; round < 5 && !checked; ++round) {
      MainDialogHarness dialog;
      dialog.tickerUrl = server.url("/tickertext/ticker.txt");
      if (ctrlHeld) {
        SendKey(VK_CONTROL, true);
        if (!PumpUntil([] { return (::GetAsyncKeyState(VK_CONTROL) & 0x8000) != 0; })) {
          SendKey(VK_CONTROL, false);
          std::printf("Ctrl lifted before the start-up: the round runs again\n");
          continue;
        }
      }
      dialog.whileShown = [&](MainDialogHarness& d) {
        if (ctrlHeld) SendKey(VK_CONTROL, false);
        if (d.ctrlHeldAfterStart != ctrlHeld) {
          std::printf("Ctrl %s during the start-up: the round runs again\n", ctrlHeld ? "lifted" : "held");
          return;
        }
        checked = true;
        const auto strip = [&] { return ::FindWindowExA(d.m_hWnd, nullptr, "MyStatusBarClass", nullptr); };
        const bool shown = PumpUntil([&] { return strip() && ::IsWindowVisible(strip()); }, 5000);
        EXPECT_EQ(shown, !ctrlHeld);
        // A ticker that never started has no thread to wait for.
        EXPECT_EQ(Ticker.StopTicker(0), ctrlHeld);
      };
      dialog.DoModal();
      Ticker.StopTicker(5000);
    }
    EXPECT_TRUE(checked) << "in 5 rounds, Ctrl was never held (or never up) all through the start-up";
  }
  std::filesystem::remove_all(served);
}

TEST_F(MainDialogTest, CollapseAndExpandTwiceRestoreTheWindowAndTheButtons) {
  MainDialogHarness dialog;
  dialog.whileShown = [](MainDialogHarness& d) {
    const int buttons[] = {IDC_AUTOPLAY, IDC_SHOWHINT, IDC_PLAYHINT, IDC_COLLAPSE};
    const RECT window = d.GetWindowRect();
    RECT places[4];
    for (int i = 0; i < 4; ++i) places[i] = ChildRect(d.m_hWnd, d.Item(buttons[i]));
    for (int round = 0; round < 2; ++round) {
      d.Command(IDC_COLLAPSE);
      RECT now = d.GetWindowRect();
      EXPECT_EQ(now.bottom - now.top, window.bottom - window.top - 232);
      EXPECT_EQ(now.left, window.left);
      EXPECT_EQ(now.top, window.top);
      for (int i = 0; i < 4; ++i) EXPECT_EQ(ChildRect(d.m_hWnd, d.Item(buttons[i])).top, places[i].top - 232);
      EXPECT_FALSE(::IsWindowVisible(d.Item(IDC_BOARD)));
      EXPECT_FALSE(::IsWindowEnabled(d.Item(IDC_SHOWHINT)));
      EXPECT_EQ(CWnd(d.Item(IDC_COLLAPSE)).GetWindowText(), "Expand");
      EXPECT_FALSE(d.IsExpanded());
      // Auto-play stopping while collapsed leaves Show Hint disabled.
      d.SetAutoPlayState(FALSE);
      EXPECT_FALSE(::IsWindowEnabled(d.Item(IDC_SHOWHINT)));

      d.Command(IDC_COLLAPSE);
      now = d.GetWindowRect();
      EXPECT_TRUE(::EqualRect(&now, &window));
      for (int i = 0; i < 4; ++i) {
        const RECT r = ChildRect(d.m_hWnd, d.Item(buttons[i]));
        EXPECT_TRUE(::EqualRect(&r, &places[i])) << buttons[i];
      }
      EXPECT_TRUE(::IsWindowVisible(d.Item(IDC_BOARD)));
      EXPECT_TRUE(::IsWindowEnabled(d.Item(IDC_SHOWHINT)));
      EXPECT_EQ(CWnd(d.Item(IDC_COLLAPSE)).GetWindowText(), "Collapse");
      EXPECT_TRUE(d.IsExpanded());
    }
  };
  dialog.DoModal();
}

// Clicks at a point of the dialog's client area with the real mouse.
void ClickClient(HWND dialog, int x, int y) {
  POINT p{x, y};
  ::ClientToScreen(dialog, &p);
  ClickScreen(p);
  WaitPumping(150);
}

TEST_F(MainDialogTest, AClickInsideATileCellTogglesItsMarkAndOnItsBorderNothing) {
  MainDialogHarness dialog;
  dialog.whileShown = [](MainDialogHarness& d) {
    const int tile = 14;  // "43"
    const BoardPoint cell = TileCells[tile];
    const int x = kBoardInset + cell.x, y = kBoardInset + cell.y;

    ClickClient(d.m_hWnd, x + 10, y + 8);
    EXPECT_TRUE(g_AppState.TileMarks[tile]);
    ClickClient(d.m_hWnd, x + 10, y + 8);
    EXPECT_FALSE(g_AppState.TileMarks[tile]);

    for (const POINT border : {POINT{x, y + 8}, POINT{x + 29, y + 8}, POINT{x + 10, y + 16}}) {
      ClickClient(d.m_hWnd, border.x, border.y);
      EXPECT_EQ(std::count(g_AppState.TileMarks.begin(), g_AppState.TileMarks.end(), true), 0)
          << border.x << "," << border.y;
    }
  };
  dialog.DoModal();
}

TEST_F(MainDialogTest, WithoutAGameThePlayButtonsChangeNothing) {
  MainDialogHarness dialog;
  dialog.whileShown = [](MainDialogHarness& d) {
    for (const UINT button : {IDC_AUTOPLAY, IDC_SHOWHINT, IDC_PLAYHINT}) {
      d.Command(button);
      EXPECT_FALSE(g_PlayFlags.AutoPlay) << button;
      EXPECT_FALSE(g_PlayFlags.SingleMove) << button;
      EXPECT_EQ(d.ArmedPeriod(IDT_WATCH_GAME), kWatchMs) << button;
      for (const UINT timer : {IDT_PLAY, IDT_PLAY_TIME, IDT_CLOCK}) EXPECT_FALSE(d.ArmedPeriod(timer)) << button;
      EXPECT_TRUE(d.ReadyAndIdle());
    }
    EXPECT_TRUE(::IsWindowEnabled(d.Item(IDC_PLAYHINT)));
    EXPECT_TRUE(::IsWindowEnabled(d.Item(IDC_SHOWHINT)));
  };
  dialog.DoModal();
}

}  // namespace
