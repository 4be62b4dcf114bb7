#pragma once
// Device contexts. CDC draws through m_hDC and asks m_hAttribDC for
// attributes; the subclasses own how the DC is got and given back.
#include <windows.h>

#include <string>

class CWnd;

class CDC {
 public:
  CDC() = default;
  // A view of a DC that someone else owns.
  explicit CDC(HDC dc) : m_hDC(dc), m_hAttribDC(dc) {}
  CDC(const CDC&) = delete;
  CDC& operator=(const CDC&) = delete;
  virtual ~CDC();

  HDC m_hDC = nullptr;
  HDC m_hAttribDC = nullptr;
  HDC GetSafeHdc() const { return m_hDC; }
  operator HDC() const { return m_hDC; }

  // Makes this object a memory DC compatible with dc (null: the screen),
  // deleted with the object.
  BOOL CreateCompatibleDC(HDC dc);

  HGDIOBJ SelectObject(HGDIOBJ object) { return ::SelectObject(m_hDC, object); }
  BOOL BitBlt(int x, int y, int w, int h, HDC source, int sx, int sy, DWORD rop) {
    return ::BitBlt(m_hDC, x, y, w, h, source, sx, sy, rop);
  }
  int SetBkMode(int mode) { return ::SetBkMode(m_hDC, mode); }
  COLORREF SetBkColor(COLORREF color) { return ::SetBkColor(m_hDC, color); }
  COLORREF SetTextColor(COLORREF color) { return ::SetTextColor(m_hDC, color); }
  int DrawText(const std::string& text, RECT* rect, UINT format) {
    return ::DrawTextA(m_hDC, text.c_str(), static_cast<int>(text.size()), rect, format);
  }
  void FillSolidRect(const RECT& rect, COLORREF color);
  COLORREF GetPixel(int x, int y) const { return ::GetPixel(m_hDC, x, y); }
  COLORREF SetPixel(int x, int y, COLORREF color) { return ::SetPixel(m_hDC, x, y, color); }
  BOOL DrawIcon(int x, int y, HICON icon) { return ::DrawIcon(m_hDC, x, y, icon); }
  int GetDeviceCaps(int index) const { return ::GetDeviceCaps(m_hAttribDC, index); }
  int SaveDC() { return ::SaveDC(m_hDC); }
  virtual BOOL RestoreDC(int saved) { return ::RestoreDC(m_hDC, saved); }

 private:
  bool m_ownsDC = false;
};

// BeginPaint/EndPaint of a window.
class CPaintDC : public CDC {
 public:
  explicit CPaintDC(CWnd* wnd);
  ~CPaintDC() override;
  PAINTSTRUCT m_ps{};

 protected:
  HWND m_hWnd;
};

// GetDC/ReleaseDC of a window's client area.
class CClientDC : public CDC {
 public:
  explicit CClientDC(CWnd* wnd);
  ~CClientDC() override;

 private:
  HWND m_hWnd;
};

// Selects a GDI object into a DC and puts the previous one back on scope exit.
class ScopedSelect {
 public:
  ScopedSelect(HDC dc, HGDIOBJ object) : m_dc(dc), m_old(::SelectObject(dc, object)) {}
  ScopedSelect(const ScopedSelect&) = delete;
  ScopedSelect& operator=(const ScopedSelect&) = delete;
  ~ScopedSelect() {
    if (m_old) ::SelectObject(m_dc, m_old);
  }

 private:
  HDC m_dc;
  HGDIOBJ m_old;
};
