#pragma once
// Which top-level windows may hold the game: the decision of the candidate
// filter, on facts read from a window. Portable; the enumeration itself is in
// WindowDiscovery.

#include <string>

struct WindowFacts {
  bool visible = false;
  bool minimised = false;  // carries the WS_MINIMIZE style
  // False for a window shown that nobody sees: cloaked by the shell (another
  // virtual desktop), or a click-through layered overlay.
  bool seenByUser = true;
  std::string title;
  std::string className;
  int width = 0, height = 0;  // of the outer window rectangle
};

// The class texts that rule a window out, tested in this order, each as a
// case-sensitive substring of the class name.
inline constexpr const char* EXCLUDED_WINDOW_CLASSES[] = {
    "ThumbnailClass", "Button", "Shell_TrayWnd", "Progman",
    "SysListView32", "SHELLDLL_DefView", "SysHeader", "CabinetWClass",
    "Desktop User Picture", "DV2ControlHost", "SideBar", "tooltips_class",
    "WorkerW", "Internet Explorer_Hidden", "ComboLBox", "ThumbnailStackClass",
    "#32770", "libBRDlg", "TCallMonitorForm", "HwndWrapper",
    "WindowsForms", "ACMON", "YahooBuddyMain", "ROCKETDOCK",
    "wndclass NumLock OSD", "BasicWindow", "TStarForm", "RfFloatingBar",
    "TForm1", "Afx:0000000000400000:0", "CompatWindowDesktop", "StartMenuSearchPane",
    "MagnifierWindow", "SymHTMLDialog", "Windows.UI.Core.CoreWindow", "PokkiSimpleAppClass",
    "OSKMainClass", "CisMainWizard", "OtakuSoftware", "Qt5QWindow",
};

// The smallest outer window that can hold the game.
inline constexpr int MIN_CANDIDATE_WIDTH = 451;
inline constexpr int MIN_CANDIDATE_HEIGHT = 401;

// Visible, seen by the user, not minimised, titled, of no excluded class, not the store, and at
// least 451 x 401 pixels.
bool IsCandidateWindow(const WindowFacts& window);
