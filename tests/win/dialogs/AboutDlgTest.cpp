// The About box: links drawn in blue where their hidden areas lie, the hand
// cursor and the pages opened only over those areas, the notices in the small font.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/AboutDlg.h"
#include "framework/MakerSite.h"
#include "res/resource.h"
#include "tests/win/dialogs/DialogDriver.h"

namespace {

constexpr char kTitle[] = "About Kelvadi";

// Records the pages instead of starting a browser.
class RecordingAboutDlg : public CAboutDlg {
 public:
  std::vector<std::string> opened;

 protected:
  void OpenPage(const char* url) override { opened.push_back(url); }
};

RECT ScreenRectOf(HWND dialog, int id) {
  RECT r{};
  ::GetWindowRect(::GetDlgItem(dialog, id), &r);
  return r;
}

POINT CentreOf(const RECT& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

int CountBlue(const RECT& screenArea) {
  const Canvas shot = CaptureScreen(screenArea);
  int blue = 0;
  for (Rgb p : shot.pixels) blue += p == 0x0000FF;
  return blue;
}

bool CursorIsHand() {
  CURSORINFO info{};
  info.cbSize = sizeof info;
  return ::GetCursorInfo(&info) && info.hCursor == ::LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_HAND));
}

// The mouse arriving at a screen point, as the system tells the window under it.
void MoveMouseTo(HWND dialog, POINT screen) {
  ::SetCursorPos(screen.x, screen.y);
  POINT client = screen;
  ::ScreenToClient(dialog, &client);
  ::SendMessageA(dialog, WM_SETCURSOR, reinterpret_cast<WPARAM>(dialog), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  ::SendMessageA(dialog, WM_MOUSEMOVE, 0, MAKELPARAM(client.x, client.y));
}

void ClickAt(HWND dialog, POINT screen) {
  MoveMouseTo(dialog, screen);
  POINT client = screen;
  ::ScreenToClient(dialog, &client);
  ::SendMessageA(dialog, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(client.x, client.y));
  ::SendMessageA(dialog, WM_LBUTTONUP, 0, MAKELPARAM(client.x, client.y));
}

TEST(AboutBox, DrawsTheLinksInBlueAndTheNoticesInTheSmallFont) {
  const INT_PTR result = RunDriven(kTitle, [] { return CAboutDlg().DoModal(); }, [](HWND d) {
    SaveScreenshot(d, "kelvadi_about.bmp");
    EXPECT_GT(CountBlue(ScreenRectOf(d, IDC_LINK_WEBSITE)), 20);
    EXPECT_GT(CountBlue(ScreenRectOf(d, IDC_LINK_CONTACT)), 20);
    RECT below = ScreenRectOf(d, IDC_NOTICE_LEGAL);
    EXPECT_EQ(CountBlue(below), 0);

    for (int id : {IDC_NOTICE_LEGAL, IDC_NOTICE_TRADEMARKS}) {
      LOGFONTA font{};
      HFONT handle = reinterpret_cast<HFONT>(::SendDlgItemMessageA(d, id, WM_GETFONT, 0, 0));
      ASSERT_NE(handle, nullptr);
      ::GetObjectA(handle, sizeof font, &font);
      EXPECT_EQ(font.lfHeight, 11);
      EXPECT_EQ(font.lfWidth, 5);
      EXPECT_EQ(font.lfWeight, FW_EXTRALIGHT);
    }
    EXPECT_NE(Text(d, IDC_NOTICE_LEGAL).find("prosecuted"), std::string::npos);
    EXPECT_NE(Text(d, IDC_NOTICE_TRADEMARKS).find("trademarks"), std::string::npos);
    Click(d, IDOK);
  });
  EXPECT_EQ(result, IDOK);
}

TEST(AboutBox, HandCursorAndPagesOnlyOverTheLinks) {
  RecordingAboutDlg about;
  std::vector<bool> hand;
  RunDriven(kTitle, [&] { return about.DoModal(); }, [&](HWND d) {
    RECT ok = ScreenRectOf(d, IDOK);
    const POINT outside = {ok.left - 20, ok.bottom + 4};  // empty dialog background
    const POINT points[] = {CentreOf(ScreenRectOf(d, IDC_LINK_WEBSITE)), outside,
                            CentreOf(ScreenRectOf(d, IDC_LINK_CONTACT)), outside};
    for (const POINT& p : points) {
      MoveMouseTo(d, p);
      hand.push_back(CursorIsHand());
    }
    for (const POINT& p : {outside, points[0], points[2]}) ClickAt(d, p);
    Click(d, IDOK);
  });
  EXPECT_EQ(hand, (std::vector<bool>{true, false, true, false}));
  EXPECT_EQ(about.opened, (std::vector<std::string>{kMakerHost, kContactPageUrl}));
}

}  // namespace
