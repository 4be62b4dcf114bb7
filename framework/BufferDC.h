#pragma once
// CBufferDC: a paint DC whose drawing all goes to an off-screen bitmap of the
// window's client size; the bitmap reaches the window in one copy when the
// object ends.
#include "platform/Dc.h"
#include "platform/GdiObjects.h"

class CBufferDC : public CPaintDC {
 public:
  explicit CBufferDC(CWnd* wnd);
  ~CBufferDC() override;
  // Copies the buffer to the window now.
  void Flush();

 private:
  HDC m_hOutputDC;
  HDC m_hOutputAttribDC;
  CDC m_memDC;
  CBitmap m_buffer;
  HGDIOBJ m_oldBitmap = nullptr;
  RECT m_clientRect = {};
};
