#include "platform/WinApp.h"

namespace {
CWinApp* g_application = nullptr;
}

HINSTANCE AppInstance() { return ::GetModuleHandleA(nullptr); }

CWinApp::CWinApp() { g_application = this; }

CWinApp::~CWinApp() {
  if (g_application == this) g_application = nullptr;
}

CWinApp* CWinApp::Current() { return g_application; }
