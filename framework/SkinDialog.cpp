#include "framework/SkinDialog.h"

#include "framework/SkinText.h"
#include "platform/DataExchange.h"
#include "platform/Dc.h"
#include "res/resource.h"

CSkinDialog::CSkinDialog(UINT templateId, UINT skinId, CWnd* parent) : CDialog(templateId, parent) {
  m_skin.LoadBitmap(skinId);
}

CSkinDialog::~CSkinDialog() = default;

void CSkinDialog::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_AUTOPLAY, m_autoPlay);
  DDX_Control(dx, IDC_PLAYHINT, m_playHint);
  DDX_Control(dx, IDC_SHOWHINT, m_showHint);
  DDX_Control(dx, IDC_COLLAPSE, m_collapse);
}

BOOL CSkinDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  m_expanded = TRUE;
  m_client = GetClientRect();
  m_autoPlay.LoadBitmaps(IDB_AUTOPLAY_NORMAL, IDB_AUTOPLAY_HOVER, IDB_AUTOPLAY_DOWN, IDB_AUTOPLAY_DISABLED);
  m_playHint.LoadBitmaps(IDB_PLAYHINT_NORMAL, IDB_PLAYHINT_HOVER, IDB_PLAYHINT_DOWN, IDB_PLAYHINT_DISABLED);
  m_showHint.LoadBitmaps(IDB_SHOWHINT_NORMAL, IDB_SHOWHINT_HOVER, IDB_SHOWHINT_DOWN, IDB_SHOWHINT_DISABLED);
  m_collapse.LoadBitmaps(IDB_COLLAPSE_NORMAL, IDB_COLLAPSE_HOVER, IDB_COLLAPSE_DOWN, IDB_COLLAPSE_DISABLED);
  return TRUE;
}

BOOL CSkinDialog::SetText(int slot, const std::string& text, BOOL redraw) {
  if (slot < 0 || slot >= kTextSlots) return FALSE;
  m_texts[slot] = text;
  if (redraw) InvalidateRect(&m_textRects[slot], TRUE);
  return TRUE;
}

void CSkinDialog::SetTextFont(const std::string& faceName, int points, BOOL bold, BOOL italic) {
  auto replacement = std::make_unique<CFont>();
  replacement->CreateFontIndirect(SkinTextFont(faceName, points, bold, italic));
  m_font = std::move(replacement);
}

void CSkinDialog::SetAutoPlayState(BOOL on) {
  if (on) {
    m_autoPlay.LoadBitmaps(IDB_STOP_NORMAL, IDB_STOP_HOVER, IDB_STOP_DOWN, IDB_STOP_DISABLED);
    m_showHint.EnableWindow(FALSE);
  } else {
    m_autoPlay.LoadBitmaps(IDB_AUTOPLAY_NORMAL, IDB_AUTOPLAY_HOVER, IDB_AUTOPLAY_DOWN, IDB_AUTOPLAY_DISABLED);
    m_showHint.EnableWindow(m_expanded);
  }
  m_playHint.EnableWindow(!on);
  UpdateWindow();
  Invalidate(TRUE);
}

void CSkinDialog::SetCollapsedState(BOOL expanded) {
  if (expanded) {
    m_collapse.LoadBitmaps(IDB_COLLAPSE_NORMAL, IDB_COLLAPSE_HOVER, IDB_COLLAPSE_DOWN, IDB_COLLAPSE_DISABLED);
  } else {
    m_collapse.LoadBitmaps(IDB_EXPAND_NORMAL, IDB_EXPAND_HOVER, IDB_EXPAND_DOWN, IDB_EXPAND_DISABLED);
  }
  UpdateWindow();
  Invalidate(TRUE);
}

void CSkinDialog::OnSize(UINT type, int cx, int cy) {
  CDialog::OnSize(type, cx, cy);
  if (cy < 1) return;  // minimised: keep the rectangles of the last real size
  m_client = GetClientRect();
  const LONG w = m_client.right - m_client.left;
  const LONG h = m_client.bottom - m_client.top;
  for (int slot = 0; slot < kTextSlots; ++slot) m_textRects[slot] = SkinTextRect(slot, w, h);
}

void CSkinDialog::OnPaint() {
  CPaintDC dc(this);
  m_client = GetClientRect();
  if (m_skin.GetSafeHandle()) {
    CDC skin;
    skin.CreateCompatibleDC(dc);
    ScopedSelect skinSelected(skin, m_skin.GetSafeHandle());
    dc.BitBlt(0, 0, m_client.right - m_client.left, m_client.bottom - m_client.top, skin, 0,
              m_expanded ? 0 : m_collapseOffset, SRCCOPY);
  }
  if (!m_font) SetTextFont(kSkinTextFace, kSkinTextPoints, FALSE, FALSE);
  ScopedSelect fontSelected(dc, m_font->GetSafeHandle());
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(kSkinTextColour);
  for (int slot = 0; slot < kTextSlots; ++slot) {
    dc.DrawText(m_texts[slot], &m_textRects[slot], kSkinTextFormat);
  }
}
