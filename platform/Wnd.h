#pragma once
// CWnd: a C++ object bound to one window. Messages reach virtual handlers;
// a handler that wants the window's own behaviour calls Default().
#include <windows.h>

#include <string>

class CWnd {
 public:
  CWnd() = default;
  // A plain view of an existing window: no subclassing, nothing undone later.
  explicit CWnd(HWND hwnd) : m_hWnd(hwnd) {}
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;
  virtual ~CWnd();

  HWND m_hWnd = nullptr;
  HWND GetSafeHwnd() const { return m_hWnd; }

  // The CWnd that subclassed this window, or null.
  static CWnd* FromHandlePermanent(HWND hwnd);

  // Routes the window's messages through this object; the window keeps its
  // own procedure for Default(). Calls PreSubclassWindow first.
  BOOL SubclassWindow(HWND hwnd);
  BOOL SubclassDlgItem(int id, CWnd* parent);
  HWND UnsubclassWindow();

  // Window operations used by the dialogs.
  CWnd GetDlgItem(int id) const { return CWnd(::GetDlgItem(m_hWnd, id)); }
  HWND GetParent() const { return ::GetParent(m_hWnd); }
  HWND GetOwner() const { return ::GetWindow(m_hWnd, GW_OWNER); }
  int GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
  RECT GetClientRect() const;
  RECT GetWindowRect() const;
  void ScreenToClient(RECT* rect) const;
  void ScreenToClient(POINT* point) const { ::ScreenToClient(m_hWnd, point); }
  void ClientToScreen(POINT* point) const { ::ClientToScreen(m_hWnd, point); }
  BOOL MoveWindow(int x, int y, int w, int h, BOOL repaint = TRUE) {
    return ::MoveWindow(m_hWnd, x, y, w, h, repaint);
  }
  BOOL SetWindowPos(HWND after, int x, int y, int w, int h, UINT flags) {
    return ::SetWindowPos(m_hWnd, after, x, y, w, h, flags);
  }
  BOOL ShowWindow(int show) { return ::ShowWindow(m_hWnd, show); }
  BOOL EnableWindow(BOOL enable = TRUE) { return ::EnableWindow(m_hWnd, enable); }
  BOOL IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
  BOOL IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
  BOOL IsIconic() const { return ::IsIconic(m_hWnd); }
  void Invalidate(BOOL erase = TRUE) { ::InvalidateRect(m_hWnd, nullptr, erase); }
  void InvalidateRect(const RECT* rect, BOOL erase = TRUE) { ::InvalidateRect(m_hWnd, rect, erase); }
  void UpdateWindow() { ::UpdateWindow(m_hWnd); }
  void SetWindowText(const std::string& text) { ::SetWindowTextA(m_hWnd, text.c_str()); }
  std::string GetWindowText() const;
  void SetFont(HFONT font, BOOL redraw = TRUE);
  HICON SetIcon(HICON icon, BOOL big);
  // Adds and removes style bits; a non-zero flags value also re-applies the
  // frame through SetWindowPos with those flags.
  BOOL ModifyStyle(DWORD remove, DWORD add, UINT flags = 0);
  UINT_PTR SetTimer(UINT_PTR id, UINT elapse) { return ::SetTimer(m_hWnd, id, elapse, nullptr); }
  BOOL KillTimer(UINT_PTR id) { return ::KillTimer(m_hWnd, id); }
  LRESULT SendMessage(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) const {
    return ::SendMessageA(m_hWnd, msg, wParam, lParam);
  }
  BOOL PostMessage(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) const {
    return ::PostMessageA(m_hWnd, msg, wParam, lParam);
  }
  void CheckDlgButton(int id, UINT check) { ::CheckDlgButton(m_hWnd, id, check); }
  UINT IsDlgButtonChecked(int id) const { return ::IsDlgButtonChecked(m_hWnd, id); }
  void CheckRadioButton(int first, int last, int checked) {
    ::CheckRadioButton(m_hWnd, first, last, checked);
  }

  // The window's own behaviour for the message being handled.
  LRESULT Default();

  // Owner-drawn controls draw themselves: the parent's WM_DRAWITEM comes here.
  virtual void DrawItem(LPDRAWITEMSTRUCT item);

 protected:
  virtual void PreSubclassWindow() {}
  // Dispatches one message to the handlers below; override it for messages
  // that have no handler of their own (then fall back to this one).
  virtual LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam);
  // Command from a control or menu; TRUE when handled.
  virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);

  virtual void OnPaint() { Default(); }
  virtual BOOL OnEraseBkgnd(HDC dc);
  virtual void OnSize(UINT type, int cx, int cy);
  virtual void OnTimer(UINT_PTR id);
  virtual void OnMouseMove(UINT flags, POINT point);
  virtual void OnLButtonDown(UINT flags, POINT point);
  virtual void OnLButtonUp(UINT flags, POINT point);
  virtual BOOL OnSetCursor(HWND hwnd, UINT hitTest, UINT message);
  virtual HBRUSH OnCtlColor(HDC dc, HWND control, UINT ctlColorMessage);
  virtual void OnKillFocus(HWND newFocus);
  virtual void OnCaptureChanged(HWND newCapture);
  virtual void OnHScroll(UINT code, UINT pos, HWND scrollBar);
  virtual void OnSysCommand(UINT id, LPARAM param);
  virtual HCURSOR OnQueryDragIcon();
  virtual void OnClose() { Default(); }
  virtual void OnDestroy() { Default(); }

  static LRESULT CALLBACK WndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

 private:
  friend class CDialog;
  struct Message {
    UINT msg = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
  };
  // Binds the object to the window and puts WndProc in front of its procedure.
  void Hook(HWND hwnd);

  WNDPROC m_superProc = nullptr;
  Message m_current;
};
