// The menu bar, the tray icon and its menu, and the commands behind them,
// used as a person would: menus opened and items clicked with the mouse from
// a second thread while the dialog's thread runs them.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>

#include "app/PlayTimers.h"
#include "app/TrayIcon.h"
#include "framework/LoadSettings.h"
#include "framework/MakerSite.h"
#include "framework/ProgramFolder.h"
#include "screen/InputMath.h"
#include "tests/win/PageRecorder.h"
#include "tests/win/app/MainDialogHarness.h"
#include "tests/win/dialogs/DialogDriver.h"

namespace {

// The tray icon of the record exists: changing it works only then.
bool TrayIconShown() {
  NOTIFYICONDATAA probe = TrayIconData;
  probe.uFlags = NIF_TIP;
  return ::Shell_NotifyIconA(NIM_MODIFY, &probe) != FALSE;
}

POINT Centre(const RECT& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// Waits for this process's open pop-up menu and clicks its item with that text.
bool ClickPopupItem(const std::string& text) {
  for (int waited = 0; waited < 5000; waited += 20, ::Sleep(20)) {
    HWND popup = ::FindWindowA("#32768", nullptr);
    DWORD pid = 0;
    if (popup) ::GetWindowThreadProcessId(popup, &pid);
    if (!popup || pid != ::GetCurrentProcessId() || !::IsWindowVisible(popup)) continue;
    const HMENU menu = reinterpret_cast<HMENU>(::SendMessageA(popup, MN_GETHMENU, 0, 0));
    for (int i = 0; menu && i < ::GetMenuItemCount(menu); ++i) {
      char item[64] = {};
      ::GetMenuStringA(menu, static_cast<UINT>(i), item, sizeof item, MF_BYPOSITION);
      RECT r{};
      if (text != item || !::GetMenuItemRect(popup, menu, static_cast<UINT>(i), &r)) continue;
      ::Sleep(100);
      ClickScreen(Centre(r));
      return true;
    }
  }
  return false;
}

// Runs `steps` on a second thread while this thread pumps; true once they ended.
bool RunAside(const std::function<void()>& steps, DWORD timeoutMs = 15000) {
  std::atomic<bool> done{false};
  std::thread helper([&] {
    steps();
    done = true;
  });
  const bool ended = PumpUntil([&] { return done.load(); }, timeoutMs);
  helper.join();
  return ended;
}

class CommandsTest : public MainDialogTest {};

TEST_F(CommandsTest, MinimisingWithMinimizeToTrayHidesTheWindowAndAddsTheIcon) {
  MainDialogHarness dialog;
  dialog.whileShown = [](MainDialogHarness& d) {
    Settings.MinimizeToTray = true;
    const auto minimise = [&] {
      d.SendMessage(WM_SYSCOMMAND, SC_MINIMIZE);
      EXPECT_EQ(d.ArmedPeriod(IDT_HIDE_TO_TRAY), kHideToTrayMs);
      EXPECT_TRUE(PumpUntil([&] { return !d.IsWindowVisible(); }));
      EXPECT_TRUE(TrayIconShown());
      EXPECT_FALSE(d.ArmedPeriod(IDT_HIDE_TO_TRAY));
    };
    const auto expectRestored = [&] {
      EXPECT_TRUE(d.IsWindowVisible());
      EXPECT_FALSE(d.IsIconic());
      EXPECT_FALSE(TrayIconShown());
    };

    minimise();
    // Another icon's notification is not ours.
    d.SendMessage(WM_TRAY_NOTIFY, 2, WM_LBUTTONDBLCLK);
    EXPECT_FALSE(d.IsWindowVisible());
    d.SendMessage(WM_TRAY_NOTIFY, kTrayIconId, WM_LBUTTONDBLCLK);
    expectRestored();

    minimise();
    d.Command(ID_TRAY_RESTORE);
    expectRestored();
  };
  dialog.DoModal();
}

// The tray refuses a second icon of the same window and id: an icon added
// beforehand makes the program's own add fail, as a tray that is not there
// would.
bool HoldTheIconsPlace() { return ::Shell_NotifyIconA(NIM_ADD, &TrayIconData) != FALSE; }

TEST_F(CommandsTest, WhenTheTrayRefusesTheIconTheWindowStaysMinimisedOnTheTaskbar) {
  MainDialogHarness dialog;
  dialog.whileShown = [](MainDialogHarness& d) {
    Settings.MinimizeToTray = true;
    ASSERT_TRUE(HoldTheIconsPlace());
    d.SendMessage(WM_SYSCOMMAND, SC_MINIMIZE);
    EXPECT_TRUE(PumpUntil([&] { return !d.ArmedPeriod(IDT_HIDE_TO_TRAY); }));
    WaitPumping(100);
    EXPECT_TRUE(d.IsWindowVisible()) << "hidden with no icon of its own: lost";
    EXPECT_TRUE(d.IsIconic());
    DeleteTrayIcon();
    d.ShowWindow(SW_RESTORE);
  };
  dialog.DoModal();
}

// The shell sends this to every top-level window when the taskbar starts
// again; the new taskbar holds none of the old icons.
TEST_F(CommandsTest, WhenTheTaskbarStartsAgainAHiddenWindowGetsItsIconBack) {
  const UINT taskbarCreated = ::RegisterWindowMessageA("TaskbarCreated");
  const struct {
    const char* name;
    bool inTray;           // minimised into the tray first
    bool refuseTheAddAgain;
    bool iconAfter, visibleAfter;
  } cases[] = {
      {"hidden in the tray", true, false, true, false},
      {"hidden, the new tray refuses the icon", true, true, true, true},
      {"shown", false, false, false, true},
  };
  for (const auto& c : cases) {
    MainDialogHarness dialog;
    dialog.whileShown = [&](MainDialogHarness& d) {
      Settings.MinimizeToTray = true;
      if (c.inTray) {
        d.SendMessage(WM_SYSCOMMAND, SC_MINIMIZE);
        ASSERT_TRUE(PumpUntil([&] { return !d.IsWindowVisible() && TrayIconShown(); })) << c.name;
        DeleteTrayIcon();  // the old taskbar went with its icons
        if (c.refuseTheAddAgain) {
          ASSERT_TRUE(HoldTheIconsPlace()) << c.name;
        }
      }
      d.SendMessage(taskbarCreated);
      EXPECT_EQ(TrayIconShown(), c.iconAfter) << c.name;
      EXPECT_EQ(d.IsWindowVisible() != FALSE, c.visibleAfter) << c.name;
      DeleteTrayIcon();
      d.ShowWindow(SW_RESTORE);
    };
    dialog.DoModal();
  }
}

TEST_F(CommandsTest, MinimisingWithoutMinimizeToTrayLeavesANormalMinimisedWindow) {
  MainDialogHarness dialog;
  dialog.whileShown = [](MainDialogHarness& d) {
    d.SendMessage(WM_SYSCOMMAND, SC_MINIMIZE);
    EXPECT_FALSE(d.ArmedPeriod(IDT_HIDE_TO_TRAY));
    WaitPumping(300);
    EXPECT_TRUE(d.IsIconic());
    EXPECT_TRUE(d.IsWindowVisible());
    EXPECT_FALSE(TrayIconShown());
    d.ShowWindow(SW_RESTORE);
  };
  dialog.DoModal();
}

TEST_F(CommandsTest, TheTrayMenuOpensTheOptionsWhileHiddenAndExitsRemovingTheIcon) {
  MainDialogHarness dialog;
  dialog.whileShown = [](MainDialogHarness& d) {
    Settings.MinimizeToTray = true;
    d.SendMessage(WM_SYSCOMMAND, SC_MINIMIZE);
    ASSERT_TRUE(PumpUntil([&] { return TrayIconShown(); }));

    bool optionsShown = false, stayedHidden = false;
    EXPECT_TRUE(RunAside([&] {
      d.PostMessage(WM_TRAY_NOTIFY, kTrayIconId, WM_RBUTTONDOWN);
      ASSERT_TRUE(ClickPopupItem("Options"));
      HWND options = WaitForDialog("Program options");
      optionsShown = options != nullptr;
      stayedHidden = !d.IsWindowVisible();
      if (options) Click(options, IDCANCEL);
    }));
    EXPECT_TRUE(optionsShown);
    EXPECT_TRUE(stayedHidden);
    EXPECT_FALSE(d.IsWindowVisible());
    EXPECT_TRUE(TrayIconShown());

    EXPECT_TRUE(RunAside([&] {
      d.PostMessage(WM_TRAY_NOTIFY, kTrayIconId, WM_RBUTTONDOWN);
      ASSERT_TRUE(ClickPopupItem("Exit"));
    }));
    EXPECT_TRUE(PumpUntil([&] { return !TrayIconShown(); }));
  };
  EXPECT_EQ(dialog.DoModal(), IDCANCEL) << "Exit ends the dialog";
  EXPECT_EQ(dialog.endedWith, IDCANCEL);
}

TEST_F(CommandsTest, OptionsFromTheMenuBarReloadTheSettingsOnOkAndChangeNothingOnCancel) {
  MainDialogHarness dialog;
  dialog.whileShown = [](MainDialogHarness& d) {
    ASSERT_TRUE(Settings.AlwaysOnTop);
    const auto topmost = [&] { return (::GetWindowLongPtrA(d.m_hWnd, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; };
    ASSERT_TRUE(topmost());

    // Cancel: the box unticked, then Cancel.
    EXPECT_TRUE(RunAside([&] {
      d.PostMessage(WM_COMMAND, ID_PROGRAM_OPTIONS);
      if (HWND options = WaitForDialog("Program options")) {
        Click(options, IDC_ALWAYS_ON_TOP);
        Click(options, IDCANCEL);
      }
    }));
    EXPECT_TRUE(Settings.AlwaysOnTop);
    EXPECT_TRUE(topmost());

    // OK, through the menu bar: the file is written, loaded again, applied.
    EXPECT_TRUE(RunAside([&] {
      RECT item{};
      ::GetMenuItemRect(d.m_hWnd, ::GetMenu(d.m_hWnd), 0, &item);
      ClickScreen(Centre(item));
      ASSERT_TRUE(ClickPopupItem("Program options"));
      if (HWND options = WaitForDialog("Program options")) {
        Click(options, IDC_ALWAYS_ON_TOP);
        Click(options, IDOK);
      }
    }));
    EXPECT_FALSE(Settings.AlwaysOnTop);
    EXPECT_FALSE(topmost());
  };
  dialog.DoModal();
}

TEST_F(CommandsTest, AboutFromTheHelpMenu) {
  MainDialogHarness dialog;
  dialog.whileShown = [](MainDialogHarness& d) {
    bool shown = false;
    EXPECT_TRUE(RunAside([&] {
      RECT item{};
      ::GetMenuItemRect(d.m_hWnd, ::GetMenu(d.m_hWnd), 2, &item);
      ClickScreen(Centre(item));
      ASSERT_TRUE(ClickPopupItem("About Kelvadi"));
      HWND about = WaitForDialog("About Kelvadi");
      shown = about != nullptr;
      if (about) Click(about, IDOK);
    }));
    EXPECT_TRUE(shown);
  };
  dialog.DoModal();
}

TEST_F(CommandsTest, TheBugReportFromTheHelpMenuPausesTheWatchUntilItCloses) {
  MainDialogHarness dialog;
  dialog.whileShown = [](MainDialogHarness& d) {
    EXPECT_TRUE(RunAside([&] {
      RECT item{};
      ::GetMenuItemRect(d.m_hWnd, ::GetMenu(d.m_hWnd), 2, &item);
      ClickScreen(Centre(item));
      ASSERT_TRUE(ClickPopupItem("&Submit a bug report"));
    }));
    HWND report = nullptr;
    ASSERT_TRUE(PumpUntil([&] {
      return (report = ::FindWindowA("libBRDlg", "Send Bug Report")) != nullptr;
    }));
    EXPECT_EQ(::GetWindowThreadProcessId(report, nullptr), ::GetCurrentThreadId());

    d.SetText(0, "", TRUE);
    EXPECT_FALSE(PumpUntil([&] { return !d.Text(0).empty(); }, 1500));
    ::SendMessageA(report, WM_COMMAND, IDCANCEL, 0);
    EXPECT_FALSE(::IsWindow(report));
    EXPECT_TRUE(PumpUntil([&] { return d.Text(0) == "Game Not Found"; }));
  };
  dialog.DoModal();
}

TEST_F(CommandsTest, RoomAndSupportCommandsOpenTheirPages) {
  const std::string room = "https://www.pogo.com/games/superdominoes?tab=";
  const std::string host = kMakerHost;
  const struct {
    UINT id;
    std::string page;
  } cases[] = {
      {ID_ROOM_SOCIAL, room + "social"},
      {ID_ROOM_BEGINNER, room + "beginner"},
      {ID_ROOM_INTERMEDIATE, room + "intermediate"},
      {ID_ROOM_ADVANCED, room + "advanced"},
      {ID_ROOM_EXPERT, room + "expert"},
      {ID_ROOM_MASTER, room + "master"},
      {ID_REQUEST_FEATURE, host + "/request-a-feature.php"},
      {ID_REFER_A_MORRIT, host + "/refer-a-friend.php"},
      {ID_WEBSITE, host},
      {ID_INSTRUCTIONS, GetProgramFolder() + "\\Instructions.html"},
  };
  MainDialogHarness dialog;
  dialog.whileShown = [&](MainDialogHarness& d) {
    for (const auto& c : cases) {
      const PageRecorder recorder;
      d.Command(c.id);
      // The page, and nothing more by the time a later open is logged.
      EXPECT_EQ(recorder.WaitFor(1), std::vector<std::string>{c.page}) << c.id;
      EXPECT_EQ(recorder.Settle(), std::vector<std::string>{c.page}) << c.id;
    }
    // The Rooms menu opened for real.
    const PageRecorder recorder;
    EXPECT_TRUE(RunAside([&] {
      RECT item{};
      ::GetMenuItemRect(d.m_hWnd, ::GetMenu(d.m_hWnd), 1, &item);
      ClickScreen(Centre(item));
      ASSERT_TRUE(ClickPopupItem("Expert"));
    }));
    EXPECT_EQ(recorder.WaitFor(1), std::vector<std::string>{room + "expert"});
  };
  dialog.DoModal();
}

TEST_F(CommandsTest, TheIdsBoundToNothingDoNothing) {
  MainDialogHarness dialog;
  dialog.whileShown = [](MainDialogHarness& d) {
    const RECT before = d.GetWindowRect();
    for (const UINT id : {ID_NOTHING1, ID_NOTHING2}) d.Command(id);
    d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TEST, BN_CLICKED), reinterpret_cast<LPARAM>(d.Item(IDC_TEST)));
    WaitPumping(200);
    const RECT after = d.GetWindowRect();
    EXPECT_TRUE(::EqualRect(&before, &after));
    EXPECT_TRUE(d.IsWindowVisible());
    EXPECT_EQ(::GetForegroundWindow(), d.m_hWnd);
    EXPECT_EQ(d.endedWith, 0);
  };
  dialog.DoModal();
}

}  // namespace
