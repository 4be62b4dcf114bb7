#pragma once
// MorritDisplay: the board picture inside the main dialog (control 1009).
// It draws the last ScreenString given, the engine's tiles left and scoring
// hints, the user's tile marks and the hinted move, through an off-screen
// buffer so that it never flickers.
#include <map>

#include "app/BoardDrawing.h"
#include "framework/TransBmp.h"
#include "platform/Controls.h"
#include "platform/GdiObjects.h"

class MorritDisplay : public CStatic {
 public:
  MorritDisplay();
  ~MorritDisplay() override;

  void SetScreenString(ScreenString screen);
  void SetHintMove(const MoveList& moves);
  void Repaint();

  const ScreenString& Screen() const { return m_screen; }
  const BoardHint& Hint() const { return m_hint; }

 protected:
  void OnPaint() override;
  BOOL OnEraseBkgnd(HDC) override { return FALSE; }

 private:
  ScreenString m_screen;
  CBitmap m_background;
  BoardHint m_hint;
  std::map<int, CTransBmp> m_pictures;  // by bitmap resource id
};
