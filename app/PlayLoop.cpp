// The main dialog's timers and the three play buttons: the watch step, the
// play step, Show Hint, Play Hint, auto-play with its time limit, hold-to-stop
// and the clock.
#include <functional>
#include <utility>

#include "app/AppState.h"
#include "app/BaseTemplateDlg.h"
#include "app/HoldToStop.h"
#include "app/PlayRefusal.h"
#include "app/PlayTimers.h"
#include "app/ReadingFlow.h"
#include "app/ScreenChars.h"
#include "app/StatusTexts.h"
#include "app/TrayIcon.h"
#include "app/register/BugReportWindow.h"
#include "engine/EngineState.h"
#include "engine/PlayFlags.h"
#include "framework/Settings.h"
#include "res/resource.h"
#include "screen/InputPrimitives.h"
#include "screen/ScreenState.h"

namespace {

constexpr int kCursorLiftOnAutoPlay = 25;

// The dialog's side of a reading: the statistics, the board picture and the
// counts beside the board.
class DialogReading : public ReadingSteps {
 public:
  DialogReading(GameScreen& screen, MorritDisplay& display,
                std::function<void(const ScreenString&)> updateStats)
      : screen_(screen), display_(display), updateStats_(std::move(updateStats)) {}
  void UpdateStats(const ScreenString& s) override { updateStats_(s); }
  void ShowReading(const ScreenString& s) override { display_.SetScreenString(s); }
  std::pair<int, int> ReadScores(char countRow) override { return screen_.ReadScores(countRow); }

 private:
  GameScreen& screen_;
  MorritDisplay& display_;
  std::function<void(const ScreenString&)> updateStats_;
};

CursorPoint ToCursorPoint(POINT p) { return {p.x, p.y}; }
POINT ToPoint(CursorPoint p) { return {p.x, p.y}; }

POINT CursorPos() {
  POINT p{};
  ::GetCursorPos(&p);
  return p;
}

}  // namespace

int64_t LocalTimeSeconds() {
  SYSTEMTIME local{};
  ::GetLocalTime(&local);
  FILETIME asFileTime{};
  ::SystemTimeToFileTime(&local, &asFileTime);
  ULARGE_INTEGER ticks{};
  ticks.LowPart = asFileTime.dwLowDateTime;
  ticks.HighPart = asFileTime.dwHighDateTime;
  return static_cast<int64_t>(ticks.QuadPart / 10000000ULL);
}

void CBaseTemplateDlg::ArmTimer(UINT_PTR id, UINT ms) {
  SetTimer(id, ms);
  m_armedTimers[id] = ms;
}

void CBaseTemplateDlg::DisarmTimer(UINT_PTR id) {
  KillTimer(id);
  m_armedTimers.erase(id);
}

std::optional<UINT> CBaseTemplateDlg::ArmedPeriod(UINT_PTR id) const {
  const auto found = m_armedTimers.find(id);
  if (found == m_armedTimers.end()) return std::nullopt;
  return found->second;
}

void CBaseTemplateDlg::OnTimer(UINT_PTR id) {
  switch (id) {
    case IDT_HIDE_TO_TRAY:
      DisarmTimer(id);
      // Without the icon a hidden window could never be brought back: it
      // stays minimised on the taskbar then.
      if (AddTrayIcon()) ShowWindow(SW_HIDE);
      break;
    case IDT_WATCH_GAME:
      DisarmTimer(id);
      WatchTick();
      ArmTimer(IDT_WATCH_GAME, kWatchMs);
      break;
    case IDT_PLAY:
      DisarmTimer(id);
      PlayTick();
      break;
    case IDT_PLAY_TIME:
      DisarmTimer(id);
      // The setting global only: the run ends at the next "Play Again?".
      Settings.AlwaysPlayAgain = false;
      break;
    case IDT_CLOCK:
      if (ClockEnabled) SetText(1, ClockText(AutoPlayStart, LocalTimeSeconds()), TRUE);
      break;
    case IDT_CLOCK_DELAY:
      DisarmTimer(id);
      ClockEnabled = true;
      break;
    default:
      break;
  }
  CSkinDialog::OnTimer(id);
}

void CBaseTemplateDlg::WatchTick() {
  // The support library's bug-report window pauses the watch.
  if (::FindWindowA(kBugReportClass, kBugReportTitle)) return;
  if (m_screen.IsFound() || m_screen.FindGame()) {
    MonitorStep();
    return;
  }
  // A window over the anchor: the game is there, only hidden; its memory
  // stays as it is.
  if (ShowCoverStatus()) return;
  const std::optional<std::string> status =
      NoGameStatusText(m_screen.HasWindow(), m_screen.IsFound(), ScreenState.ZoomResetPending);
  if (!status) return;
  SetText(0, *status, TRUE);
  g_EngineState.FirstLead = true;
}

void CBaseTemplateDlg::PlayTick() {
  if (Ready && Idle) PlayStep();
  if (!m_screen.HasWindow()) StopAutoPlay();
  const POINT p = CursorPos();
  const bool held = IsMouseButtonDown(0) && g_PlayFlags.AutoPlay;
  const float movedBy = held ? PointDistance(ToPoint(g_AppState.HoldLastCursor), p) : 0.0f;
  if (HeldStillLongEnough(g_AppState, held, ToCursorPoint(p), movedBy, ::GetTickCount())) {
    // Releasing the button over AutoPlay clicks it: that stops the run there.
    if (::WindowFromPoint(p) != GetDlgItem(IDC_AUTOPLAY).m_hWnd) StopAutoPlay();
  }
  if (g_PlayFlags.AutoPlay) ArmTimer(IDT_PLAY, PlayPeriodMs(Settings.PlaySpeed));
}

void CBaseTemplateDlg::OnAutoPlay() {
  PlayFlags& flags = g_PlayFlags;
  if (!flags.AutoPlay && !m_screen.FindGame()) return;
  flags.AutoPlay = !flags.AutoPlay;
  const bool on = flags.AutoPlay;
  // A run's refused plays are its own.
  NoteRefusal(g_AppState, InputRefusal::None, ::GetTickCount());
  if (on) {
    if (!flags.SingleMove) {
      const POINT p = CursorPos();
      ::SetCursorPos(p.x, p.y - kCursorLiftOnAutoPlay);
    }
    DisarmTimer(IDT_WATCH_GAME);
    ArmTimer(IDT_PLAY, PlayPeriodMs(Settings.PlaySpeed));
    StartPlayTimeTimer();
    AutoPlayStart = LocalTimeSeconds();
    ArmTimer(IDT_CLOCK, kClockMs);
  } else {
    ArmTimer(IDT_WATCH_GAME, kWatchMs);
    DisarmTimer(IDT_PLAY);
    DisarmTimer(IDT_PLAY_TIME);
    DisarmTimer(IDT_CLOCK);
  }
  if (HasPlayTimeLimit(Settings.PlayTime) && !Settings.AlwaysPlayAgain) Settings.AlwaysPlayAgain = true;
  if (on && !m_screen.IsForeground()) m_screen.Activate();
  SetAutoPlayState(on);
}

void CBaseTemplateDlg::StopAutoPlay() {
  if (g_PlayFlags.AutoPlay) OnAutoPlay();
}

void CBaseTemplateDlg::StartPlayTimeTimer() {
  const PlayTimeAction action = PlayTimeTimer(Settings.PlayTime);
  if (action.kind == PlayTimeAction::Arm) ArmTimer(IDT_PLAY_TIME, action.ms);
  if (action.kind == PlayTimeAction::Kill) DisarmTimer(IDT_PLAY_TIME);
}

std::optional<ReadingChoice> CBaseTemplateDlg::TakeReading(const ScreenString& s) {
  DialogReading steps(m_screen, m_display, [this](const ScreenString& r) { UpdateStats(r); });
  return ::TakeReading(s, m_screen.CaptureCover().kind, m_engine, steps);
}

bool CBaseTemplateDlg::ShowCoverStatus() {
  const std::optional<std::string> status = CoveredStatusText(m_screen.CaptureCover().kind);
  if (status) SetText(0, *status, TRUE);
  return status.has_value();
}

bool CBaseTemplateDlg::PlayChosenMove(const ReadingChoice& choice) {
  const bool ready = m_screen.PlayMoves(choice.moves);
  if (!m_screen.MovesPlayed()) {
    g_EngineState.LastMoveTarget = choice.beforeChoice.LastMoveTarget;
    g_EngineState.LastMoveSlot = choice.beforeChoice.LastMoveSlot;
    g_EngineState.PassedPips = choice.beforeChoice.PassedPips;
  }
  return ready;
}

void CBaseTemplateDlg::OnShowHint() {
  if (!m_screen.IsFound() || g_PlayFlags.AutoPlay || !Idle || !Ready) return;
  DisarmTimer(IDT_WATCH_GAME);
  Idle = false;
  const ScreenString s = m_screen.ReadScreen();
  if (const std::optional<ReadingChoice> choice = TakeReading(s)) {
    m_display.SetHintMove(choice->moves);
  } else {
    ShowCoverStatus();
  }
  Idle = true;
  ArmTimer(IDT_WATCH_GAME, kWatchAfterHintMs);
}

void CBaseTemplateDlg::OnPlayHint() {
  if (!m_screen.IsFound() || g_PlayFlags.AutoPlay || !Ready || !Idle) return;
  DisarmTimer(IDT_WATCH_GAME);
  Ready = false;
  g_PlayFlags.AutoPlay = true;
  g_PlayFlags.SingleMove = true;
  if (!m_screen.IsForeground()) m_screen.Activate();
  const ScreenString s = m_screen.ReadScreen();
  if (const std::optional<ReadingChoice> choice = TakeReading(s)) {
    Ready = PlayChosenMove(*choice);
  } else {
    ShowCoverStatus();
    Ready = true;
  }
  g_PlayFlags.AutoPlay = false;
  g_PlayFlags.SingleMove = false;
  ArmTimer(IDT_WATCH_GAME, kWatchMs);
}

void CBaseTemplateDlg::PlayStep() {
  AppState& st = g_AppState;
  Idle = false;
  const uint32_t now = ::GetTickCount();
  if (m_screen.IsForeground() || IsMouseButtonDown(0)) {
    st.ActivateWaitIdle = true;
  } else {
    if (st.ActivateWaitIdle) {
      st.ActivateWaitStart = now;
      st.ActivateWaitIdle = false;
    }
    if (now - st.ActivateWaitStart > kActivateWaitMs) {
      // Only a game that merely lost the focus comes back to the front
      // here; for a covered one the cover decides below.
      if (!m_screen.IsCovered()) m_screen.Activate();
      st.ActivateWaitIdle = true;
    }
  }
  const ScreenString s = m_screen.ReadScreen();
  // Raised once for each new cover that raising can move; an always-on-top
  // window or Kelvadi's own is waited out. Auto-play goes on meanwhile and
  // plays again once the game shows.
  if (RaiseForCover(m_screen.CaptureCover(), st.CoverRaisedFor)) m_screen.Raise();
  if (ShowCoverStatus()) {
    // The cover's own text says why nothing is played; a refusal after it
    // is a new one.
    NoteRefusal(st, InputRefusal::None, now);
    Idle = true;
    return;
  }
  const std::string stepText = PlayStatusText(s, m_screen.CountHandTiles());
  SetText(0, PlayStepStatus(st, stepText, now), TRUE);
  Ready = false;
  const std::optional<ReadingChoice> choice = TakeReading(s);
  Ready = !choice || PlayChosenMove(*choice);
  Idle = true;
  // A move the guard kept back is tried again at the next step; the status
  // says so once that has lasted.
  const uint32_t played = ::GetTickCount();
  NoteRefusal(st, choice ? m_screen.MovesRefusal() : InputRefusal::None, played);
  SetText(0, PlayStepStatus(st, stepText, played), TRUE);
  if (!Settings.AlwaysPlayAgain && ScreenChar(s, POS_PLAY_AGAIN) == 'X') StopAutoPlay();
}

void CBaseTemplateDlg::MonitorStep() {
  AppState& st = g_AppState;
  if (Idle) {
    Idle = false;
    const ScreenString s = m_screen.ReadScreen();
    st.MonitorCover = m_screen.CaptureCover().kind;
    if (const std::optional<ReadingChoice> choice = TakeReading(s)) {
      st.MonitorScreen = s;
      if (Settings.AlwaysHint) m_display.SetHintMove(choice->moves);
    }
    Idle = true;
  }
  std::optional<std::string> status = CoveredStatusText(st.MonitorCover);
  if (!status) status = MonitorStatusText(st.MonitorScreen, m_screen.CountHandTiles());
  if (status) SetText(0, *status, TRUE);
}
