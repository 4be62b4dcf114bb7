// The program's entry point: runs the application object's InitInstance.
// Linked only into the program (kelvadi_platform_main), not into the tests.
#include <windows.h>

#include "platform/WinApp.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  CWinApp* app = CWinApp::Current();
  if (app) app->InitInstance();
  return 0;
}
