// The main dialog's construction, set-up, layout for the screen's DPI, the
// minimised paint, Collapse, and its message map.
#include "app/BaseTemplateDlg.h"

#include <mmsystem.h>

#include <iterator>

#include "app/AppState.h"
#include "app/PlayTimers.h"
#include "app/StaticObjects.h"
#include "app/TrayIcon.h"
#include "app/WindowLayout.h"
#include "engine/PlayFlags.h"
#include "engine/TileTracking.h"
#include "framework/FullPath.h"
#include "framework/LoadSettings.h"
#include "framework/MakerSite.h"
#include "framework/ProgramFolder.h"
#include "framework/ProgramOptions.h"
#include "framework/Settings.h"
#include "platform/CommandTable.h"
#include "platform/Dc.h"
#include "platform/WinApp.h"
#include "app/register/Register.h"
#include "res/resource.h"
#include "screen/ScreenState.h"

namespace {

constexpr int kButtonIds[] = {IDC_AUTOPLAY, IDC_SHOWHINT, IDC_PLAYHINT, IDC_COLLAPSE};

HICON LoadSmallIcon(UINT id) {
  return static_cast<HICON>(
      ::LoadImageA(AppInstance(), MAKEINTRESOURCEA(id), IMAGE_ICON, 16, 16, LR_SHARED));
}

void Place(const CWnd& dialog, int id, const PixelRect& r, BOOL repaint) {
  dialog.GetDlgItem(id).MoveWindow(r.x, r.y, r.w, r.h, repaint);
}

// The screen's DPI, the mean of its two axes.
int ScreenDpi() {
  CWnd screen(static_cast<HWND>(nullptr));
  CClientDC dc(&screen);
  return AverageDpi(dc.GetDeviceCaps(LOGPIXELSX), dc.GetDeviceCaps(LOGPIXELSY));
}

// Makes the client area w x h, keeping the window's position; measured
// again once, in case the menu bar wraps.
void SetClientSize(CWnd& dialog, int w, int h) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    const RECT window = dialog.GetWindowRect();
    const RECT client = dialog.GetClientRect();
    const int dw = w - (client.right - client.left), dh = h - (client.bottom - client.top);
    if (dw == 0 && dh == 0) return;
    dialog.SetWindowPos(nullptr, 0, 0, window.right - window.left + dw, window.bottom - window.top + dh,
                        SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

// The menu commands that the support library serves itself.
struct LibraryCommand {
  UINT id;
  void(WINAPI* call)();
};
constexpr LibraryCommand kLibraryCommands[] = {
    {ID_REQUEST_FEATURE, &RequestAFeature},
    {ID_REFER_A_MORRIT, &ReferAMorrit},
    {ID_WEBSITE, &Forum},
    {ID_INSTRUCTIONS, &HelpFile},
};

constexpr CommandEntry<CBaseTemplateDlg> kCommands[] = {
    {IDC_AUTOPLAY, BN_CLICKED, &CBaseTemplateDlg::OnAutoPlay},
    {IDC_SHOWHINT, BN_CLICKED, &CBaseTemplateDlg::OnShowHint},
    {IDC_PLAYHINT, BN_CLICKED, &CBaseTemplateDlg::OnPlayHint},
    {IDC_COLLAPSE, BN_CLICKED, &CBaseTemplateDlg::OnCollapse},
    {IDC_TEST, BN_CLICKED, &CBaseTemplateDlg::OnNothing},
    {ID_NOTHING1, 0, &CBaseTemplateDlg::OnNothing},
    {ID_NOTHING2, 0, &CBaseTemplateDlg::OnNothing},
    {ID_PROGRAM_OPTIONS, 0, &CBaseTemplateDlg::OnProgramOptions},
    {ID_TRAY_OPTIONS, 0, &CBaseTemplateDlg::OnProgramOptions},
    {ID_APP_ABOUT, 0, &CBaseTemplateDlg::OnAppAbout},
    {ID_BUG_REPORT, 0, &CBaseTemplateDlg::OnBugReport},
    {ID_ROOM_SOCIAL, 0, &CBaseTemplateDlg::OnRoomSocial},
    {ID_ROOM_BEGINNER, 0, &CBaseTemplateDlg::OnRoomBeginner},
    {ID_ROOM_INTERMEDIATE, 0, &CBaseTemplateDlg::OnRoomIntermediate},
    {ID_ROOM_ADVANCED, 0, &CBaseTemplateDlg::OnRoomAdvanced},
    {ID_ROOM_EXPERT, 0, &CBaseTemplateDlg::OnRoomExpert},
    {ID_ROOM_MASTER, 0, &CBaseTemplateDlg::OnRoomMaster},
    {ID_TRAY_RESTORE, 0, &CBaseTemplateDlg::OnTrayRestore},
};

}  // namespace

CBaseTemplateDlg::CBaseTemplateDlg(CWnd* parent) : CSkinDialog(IDD_KELVADI_DIALOG, IDB_SKIN, parent) {
  m_hIcon = ::LoadIconA(AppInstance(), MAKEINTRESOURCEA(IDR_MAINFRAME));
}

CBaseTemplateDlg::~CBaseTemplateDlg() = default;

void CBaseTemplateDlg::DoDataExchange(CDataExchange* dx) { CSkinDialog::DoDataExchange(dx); }

std::string CBaseTemplateDlg::TickerUrl() const { return kTickerUrl; }

BOOL CBaseTemplateDlg::OnInitDialog() {
  CSkinDialog::OnInitDialog();
  SetIcon(m_hIcon, TRUE);
  SetIcon(m_hIcon, FALSE);
  m_display.SubclassDlgItem(IDC_BOARD, this);
  SoundBrowseIcon = LoadSmallIcon(IDI_SOUND_BROWSE);
  SoundPlayIcon = LoadSmallIcon(IDI_SOUND_PLAY);
  LoadSettings();
  ApplyAlwaysOnTop(true);
  if (Settings.PlaySoundOnStart && !Settings.SoundFile.empty()) {
    ::sndPlaySoundA(MakeFullPath(GetProgramFolder(), Settings.SoundFile.c_str()).c_str(), SND_ASYNC);
  }
  Ready = true;
  Idle = true;
  ClockEnabled = false;
  ShowStatistics();
  ScreenState.MainWindow = m_hWnd;
  ResetTilesLeft();
  Engine::ResetGameMemory();
  ClearScoringHints();
  ResetTileMarks();
  FillTrayIconData(m_hWnd, m_hIcon);
  LayOutControls();
  for (const char* keyword : {"ALL", "DOMINO", "BOARD", "POGO"}) TickerKeywords.emplace_back(keyword);
  // The Ctrl key held at start-up (or pressed since it was last asked) skips the ticker.
  if (!::GetAsyncKeyState(VK_CONTROL)) {
    Ticker.Init(m_hWnd, IDC_TICKER, TickerUrl(), TickerKeywords, RGB(255, 255, 255), RGB(255, 0, 0));
  }
  if (!::GetAsyncKeyState(VK_CONTROL)) Ticker.StartTicker();
  ArmTimer(IDT_WATCH_GAME, kWatchMs);
  ArmTimer(IDT_CLOCK_DELAY, kClockDelayMs);
  return TRUE;
}

void CBaseTemplateDlg::ApplyAlwaysOnTop(bool bringToFront) {
  if (Settings.AlwaysOnTop && bringToFront) ::SetForegroundWindow(m_hWnd);
  SetWindowPos(Settings.AlwaysOnTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

void CBaseTemplateDlg::LayOutControls() {
  const int dpi = ScreenDpi();
  BITMAP skin{};
  m_skin.GetBitmap(&skin);
  if (dpi <= 96) {
    // The template's dialog units differ with the system's dialog font: the
    // client is made the skin's size, as Windows lays the template out.
    SetClientSize(*this, skin.bmWidth, skin.bmHeight);
    Place(*this, IDC_BOARD, kBoardPlace, TRUE);
  }
  const RECT client = GetClientRect();
  Place(*this, IDC_TICKER, TickerPlace(client.right - client.left, client.bottom - client.top), FALSE);
  Place(*this, IDC_SHOWHINT, kShowHintPlace, TRUE);
  Place(*this, IDC_PLAYHINT, kPlayHintPlace, TRUE);
  Place(*this, IDC_AUTOPLAY, kAutoPlayPlace, TRUE);
  Place(*this, IDC_COLLAPSE, kCollapsePlace, TRUE);
  if (const auto size = HighDpiWindowSize(dpi, skin.bmWidth, skin.bmHeight)) {
    Place(*this, IDC_BOARD, kHighDpiBoardPlace, TRUE);
    SetWindowPos(nullptr, 0, 0, size->w, size->h, SWP_NOMOVE | SWP_NOZORDER);
  }
}

void CBaseTemplateDlg::OnPaint() {
  if (!IsIconic()) return CSkinDialog::OnPaint();
  CPaintDC dc(this);
  SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
  const RECT client = GetClientRect();
  const int x = (client.right - client.left - ::GetSystemMetrics(SM_CXICON) + 1) / 2;
  const int y = (client.bottom - client.top - ::GetSystemMetrics(SM_CYICON) + 1) / 2;
  dc.DrawIcon(x, y, m_hIcon);
}

HCURSOR CBaseTemplateDlg::OnQueryDragIcon() { return static_cast<HCURSOR>(m_hIcon); }

void CBaseTemplateDlg::OnCollapse() {
  const RECT window = GetWindowRect();
  RECT buttons[std::size(kButtonIds)];
  for (size_t i = 0; i < std::size(kButtonIds); ++i) {
    buttons[i] = GetDlgItem(kButtonIds[i]).GetWindowRect();
    ScreenToClient(&buttons[i]);
  }
  m_collapseOffset = kCollapseOffset;
  const CollapseStep step = ToggleCollapse(m_expanded);
  GetDlgItem(IDC_BOARD).ShowWindow(step.expanded ? SW_SHOW : SW_HIDE);
  for (size_t i = 0; i < std::size(kButtonIds); ++i) {
    const RECT& r = buttons[i];
    GetDlgItem(kButtonIds[i]).MoveWindow(r.left, r.top + step.dy, r.right - r.left, r.bottom - r.top, TRUE);
  }
  SetWindowPos(nullptr, 0, 0, window.right - window.left, window.bottom - window.top + step.dy,
               SWP_NOMOVE | SWP_NOZORDER);
  GetDlgItem(IDC_SHOWHINT).EnableWindow(step.expanded && !g_PlayFlags.AutoPlay);
  GetDlgItem(IDC_COLLAPSE).SetWindowText(step.caption);
  m_expanded = step.expanded;
  SetCollapsedState(m_expanded);
}

LRESULT CBaseTemplateDlg::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_TRAY_NOTIFY) return OnTrayNotify(wParam, lParam);
  if (msg == TaskbarCreatedMessage() && msg != 0) {
    OnTaskbarCreated();
    return 0;
  }
  return CSkinDialog::WindowProc(msg, wParam, lParam);
}

BOOL CBaseTemplateDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (DispatchCommand(*this, kCommands, wParam)) return TRUE;
  for (const LibraryCommand& command : kLibraryCommands) {
    if (command.id == LOWORD(wParam) && HIWORD(wParam) == 0) {
      command.call();
      return TRUE;
    }
  }
  return CSkinDialog::OnCommand(wParam, lParam);
}
