#include "app/MorritDisplay.h"

#include "app/AppState.h"
#include "framework/BufferDC.h"
#include "res/resource.h"

namespace {
constexpr int kPictureIds[] = {
    IDB_HINT_MARKER, IDB_PIP0,      IDB_PIP1,       IDB_PIP2,          IDB_PIP3,        IDB_PIP4,
    IDB_PIP5,        IDB_PIP6,      IDB_TILE_FACE,  IDB_HAND_LEFT,     IDB_HAND_RIGHT,  IDB_HINT_LEFT,
    IDB_HINT_RIGHT,  IDB_MARK_LEFT, IDB_MARK_RIGHT, IDB_SIDE_CROSS,    IDB_SIDE_NO_CROSS, IDB_END_FRAME,
    IDB_END_INNER,   IDB_SCORE5,    IDB_SCORE10,    IDB_SCORE15,       IDB_SCORE20,     IDB_SCORE25,
    IDB_SCORE30,     IDB_NO_HINT};
}  // namespace

MorritDisplay::MorritDisplay() : m_screen(BlankScreenString) {
  m_background.LoadBitmap(IDB_SKIN);
  for (int id : kPictureIds) m_pictures[id].LoadBitmap(id);
}

MorritDisplay::~MorritDisplay() = default;

void MorritDisplay::SetScreenString(ScreenString screen) {
  m_screen = std::move(screen);
  Invalidate(TRUE);
}

void MorritDisplay::SetHintMove(const MoveList& moves) {
  ::SetHintMove(m_hint, moves);
  Invalidate(TRUE);
}

void MorritDisplay::Repaint() { Invalidate(TRUE); }

void MorritDisplay::OnPaint() {
  CBufferDC dc(this);
  const RECT client = GetClientRect();
  {
    CDC skin;
    skin.CreateCompatibleDC(dc);
    ScopedSelect selected(skin, m_background.GetSafeHandle());
    dc.BitBlt(0, 0, client.right - client.left, client.bottom - client.top, skin, kBoardInset, kBoardInset,
              SRCCOPY);
  }
  const std::vector<BoardDrawOp> plan =
      PlanBoard(m_screen, g_EngineState.TilesLeft, g_EngineState.ScoringHints, g_AppState.TileMarks, m_hint);
  for (const BoardDrawOp& op : plan) {
    const auto picture = m_pictures.find(op.picture);
    if (picture != m_pictures.end()) picture->second.DrawTransparent(dc, op.x, op.y);
  }
}
