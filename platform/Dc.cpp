#include "platform/Dc.h"

#include "platform/Wnd.h"

CDC::~CDC() {
  if (m_ownsDC && m_hDC) ::DeleteDC(m_hDC);
}

BOOL CDC::CreateCompatibleDC(HDC dc) {
  if (m_ownsDC && m_hDC) ::DeleteDC(m_hDC);
  m_hDC = m_hAttribDC = ::CreateCompatibleDC(dc);
  m_ownsDC = m_hDC != nullptr;
  return m_ownsDC;
}

void CDC::FillSolidRect(const RECT& rect, COLORREF color) {
  const COLORREF old = ::SetBkColor(m_hDC, color);
  ::ExtTextOutA(m_hDC, 0, 0, ETO_OPAQUE, &rect, nullptr, 0, nullptr);
  ::SetBkColor(m_hDC, old);
}

CPaintDC::CPaintDC(CWnd* wnd) : m_hWnd(wnd->m_hWnd) {
  m_hDC = m_hAttribDC = ::BeginPaint(m_hWnd, &m_ps);
}

CPaintDC::~CPaintDC() { ::EndPaint(m_hWnd, &m_ps); }

CClientDC::CClientDC(CWnd* wnd) : m_hWnd(wnd->m_hWnd) { m_hDC = m_hAttribDC = ::GetDC(m_hWnd); }

CClientDC::~CClientDC() { ::ReleaseDC(m_hWnd, m_hDC); }
