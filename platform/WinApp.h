#pragma once
// The application object: the program defines one global object of a class
// derived from CWinApp; the program's entry point (AppMain.cpp) runs its
// InitInstance and ends when that returns.
#include <windows.h>

class CWnd;

// The framework's Exit command: closes the window that receives it.
constexpr UINT kIdAppExit = 57665;

// The module whose resources (dialogs, bitmaps, icons) the program uses.
HINSTANCE AppInstance();

class CWinApp {
 public:
  CWinApp();
  CWinApp(const CWinApp&) = delete;
  CWinApp& operator=(const CWinApp&) = delete;
  virtual ~CWinApp();

  // The program's start-up; FALSE ends the program when it returns.
  virtual BOOL InitInstance() { return FALSE; }
  // The one application object, or null.
  static CWinApp* Current();

  CWnd* m_pMainWnd = nullptr;
};
