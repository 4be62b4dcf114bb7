#pragma once
// CBaseTemplateApp: the application. Its whole life is one modal run of the
// main dialog.
#include "platform/WinApp.h"

class CBaseTemplateApp : public CWinApp {
 public:
  CBaseTemplateApp() = default;
  // Runs the main dialog; FALSE, so the program ends when the dialog closes.
  BOOL InitInstance() override;
};
