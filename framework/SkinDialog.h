#pragma once
// CSkinDialog: a dialog painted entirely from one skin bitmap, with five
// white text slots over it and the four picture buttons AutoPlay (1003),
// Show Hint (1004), Play Hint (1005) and Collapse (1006).
#include <memory>
#include <string>

#include "framework/BitmapBtn.h"
#include "platform/Dialog.h"
#include "platform/GdiObjects.h"

class CSkinDialog : public CDialog {
 public:
  static constexpr int kTextSlots = 5;  // status, clock, games, wins, tokens

  CSkinDialog(UINT templateId, UINT skinId, CWnd* parent);
  ~CSkinDialog() override;

  // FALSE for a slot outside 0-4; with redraw the slot's rectangle is
  // invalidated, else the text shows at the next paint.
  BOOL SetText(int slot, const std::string& text, BOOL redraw);
  // The size is in points at 96 pixels per inch, whatever the screen's.
  void SetTextFont(const std::string& faceName, int points, BOOL bold, BOOL italic);
  virtual void SetAutoPlayState(BOOL on);
  virtual void SetCollapsedState(BOOL expanded);

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnPaint() override;
  BOOL OnEraseBkgnd(HDC) override { return FALSE; }
  void OnSize(UINT type, int cx, int cy) override;

  CBitmapBtn m_autoPlay;
  CBitmapBtn m_playHint;
  CBitmapBtn m_showHint;
  CBitmapBtn m_collapse;
  std::unique_ptr<CFont> m_font;  // made by the first paint
  std::string m_texts[kTextSlots];
  RECT m_textRects[kTextSlots] = {};
  CBitmap m_skin;
  RECT m_client = {};
  BOOL m_expanded = FALSE;
  // Skin row shown at the top while collapsed; the owner sets it.
  int m_collapseOffset = 0;
};
