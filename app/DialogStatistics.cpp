// The main dialog's statistics (games, wins, tokens), the tile tracking fed
// from every reading, and the tile marks toggled by clicks on the board.
#include "app/AppState.h"
#include "app/BaseTemplateDlg.h"
#include "app/BoardDrawing.h"
#include "app/Statistics.h"
#include "screen/ScreenState.h"

namespace {

// What the game screen shows beyond the ScreenString, asked only when needed.
class ScreenFacts : public GameFacts {
 public:
  explicit ScreenFacts(GameScreen& screen) : screen_(screen) {}
  bool IsForeground() override { return screen_.IsForeground(); }
  bool InLeftThird() override { return ScreenState.GameInLeftThird; }
  bool HasWinMarker() override { return screen_.HasBitmap195(); }
  int ReadTokens() override { return screen_.ReadScoreNumber(); }

 private:
  GameScreen& screen_;
};

}  // namespace

void CBaseTemplateDlg::ShowStatistics() {
  const AppState& st = g_AppState;
  SetText(2, kStatisticsLabels[0] + std::to_string(st.GameCount), TRUE);
  SetText(3, kStatisticsLabels[1] + std::to_string(st.WinCount), TRUE);
  SetText(4, kStatisticsLabels[2] + std::to_string(st.TokenCount), TRUE);
}

void CBaseTemplateDlg::UpdateStats(ScreenString s) {
  // A reading whose capture showed a window over the game shows that window
  // in places: a game end read then would be counted with a wrong win or
  // wrong tokens, and the tracking would lose tiles. The game end stays
  // armed and is counted once the game shows again.
  if (m_screen.CaptureCover().kind != CoverKind::None) return;
  ScreenFacts facts(m_screen);
  if (CountGameEnd(s, facts)) ShowStatistics();
  TrackSeenTiles(s);
}

void CBaseTemplateDlg::OnLButtonUp(UINT, POINT) {
  POINT p{};
  ::GetCursorPos(&p);
  ScreenToClient(&p);
  ToggleTileMarksAt(p.x - kBoardInset, p.y - kBoardInset);
  m_display.Repaint();
  Default();
}
