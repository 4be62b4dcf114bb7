#include "app/BaseTemplateApp.h"

#include "app/BaseTemplateDlg.h"

BOOL CBaseTemplateApp::InitInstance() {
  CBaseTemplateDlg dialog(nullptr);
  m_pMainWnd = &dialog;
  dialog.DoModal();
  m_pMainWnd = nullptr;
  return FALSE;
}
