#include "framework/AboutDlg.h"

#include <shellapi.h>

#include <string>

#include "framework/MakerSite.h"
#include "platform/Dc.h"
#include "res/resource.h"

namespace {

constexpr int kLinkAreas[] = {IDC_LINK_WEBSITE, IDC_LINK_CONTACT};

constexpr char kLegalNotice[] =
    "Warning: this program is protected by copyright law and international treaties. Unauthorized "
    "reproduction or distribution of this program, or of any part of it, will be prosecuted to the "
    "maximum extent possible under the law.";

constexpr char kTrademarkNotice[] =
    "Pogo, Super Dominoes and the other names of games, sites and services named by this program are "
    "trademarks of their respective owners. They are used here for identification only; the makers of "
    "Kelvadi are not affiliated with, sponsored or endorsed by them.";

// The website as people write it: the host without its scheme.
std::string WebsiteText() {
  const std::string host = kMakerHost;
  const size_t scheme = host.find("://");
  return scheme == std::string::npos ? host : host.substr(scheme + 3);
}

}  // namespace

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX, nullptr) {}

CAboutDlg::~CAboutDlg() = default;

void CAboutDlg::OnPaint() {
  CPaintDC dc(this);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(RGB(0, 0, 255));
  const std::string links[] = {WebsiteText(), kMakerSupportEmail};
  for (int i = 0; i < 2; ++i) {
    RECT area = GetDlgItem(kLinkAreas[i]).GetWindowRect();
    ScreenToClient(&area);
    dc.DrawText(links[i], &area, DT_CENTER | DT_SINGLELINE);
  }

  // Made once: the labels keep using it while the box is open.
  if (!m_noticeFont.GetSafeHandle()) {
    LOGFONTA font{};
    font.lfHeight = 11;
    font.lfWidth = 5;
    font.lfWeight = FW_EXTRALIGHT;
    font.lfCharSet = DEFAULT_CHARSET;
    m_noticeFont.CreateFontIndirect(font);
    for (const auto& [id, text] : {std::pair{IDC_NOTICE_LEGAL, kLegalNotice},
                                   std::pair{IDC_NOTICE_TRADEMARKS, kTrademarkNotice}}) {
      CWnd label = GetDlgItem(id);
      label.SetFont(m_noticeFont, TRUE);
      label.SetWindowText(text);
    }
  }
}

int CAboutDlg::LinkUnderCursor() const {
  POINT cursor{};
  ::GetCursorPos(&cursor);
  for (int id : kLinkAreas) {
    const RECT area = GetDlgItem(id).GetWindowRect();
    if (::PtInRect(&area, cursor)) return id;
  }
  return 0;
}

void CAboutDlg::OnMouseMove(UINT flags, POINT point) {
  if (LinkUnderCursor() != 0) ::SetCursor(::LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_HAND)));
  CDialog::OnMouseMove(flags, point);
}

void CAboutDlg::OnLButtonDown(UINT flags, POINT point) {
  switch (LinkUnderCursor()) {
    case IDC_LINK_WEBSITE:
      OpenPage(kMakerHost);
      break;
    case IDC_LINK_CONTACT:
      OpenPage(kContactPageUrl);
      break;
    default:
      break;
  }
  CDialog::OnLButtonDown(flags, point);
}

void CAboutDlg::OpenPage(const char* url) {
  ::ShellExecuteA(m_hWnd, "open", url, nullptr, nullptr, SW_SHOWNORMAL);
}
