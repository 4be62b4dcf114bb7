#include "framework/BufferDC.h"

#include "platform/Wnd.h"

CBufferDC::CBufferDC(CWnd* wnd)
    : CPaintDC(wnd), m_hOutputDC(m_hDC), m_hOutputAttribDC(m_hAttribDC), m_clientRect(wnd->GetClientRect()) {
  m_memDC.CreateCompatibleDC(m_hOutputDC);
  m_buffer.CreateCompatibleBitmap(m_hOutputDC, m_clientRect.right - m_clientRect.left,
                                  m_clientRect.bottom - m_clientRect.top);
  m_oldBitmap = m_memDC.SelectObject(m_buffer.GetSafeHandle());
  m_hDC = m_hAttribDC = m_memDC.m_hDC;
}

void CBufferDC::Flush() {
  ::BitBlt(m_hOutputDC, m_clientRect.left, m_clientRect.top, m_clientRect.right - m_clientRect.left,
           m_clientRect.bottom - m_clientRect.top, m_memDC, 0, 0, SRCCOPY);
}

CBufferDC::~CBufferDC() {
  Flush();
  m_memDC.SelectObject(m_oldBitmap);
  m_buffer.DeleteObject();
  m_hDC = m_hOutputDC;
  m_hAttribDC = m_hOutputAttribDC;
  // The memory DC goes with its member; the paint ends in ~CPaintDC.
}
