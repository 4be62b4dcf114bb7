// The bug-report window of Register.dll: its class and title while open, one
// window however often it is asked for, closing without a mail, and Send
// opening one mail whose every part is encoded (caught by the page recorder).
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "app/register/Register.h"
#include "framework/MakerSite.h"
#include "tests/support/MailtoParts.h"
#include "tests/win/PageRecorder.h"

namespace {

constexpr char kClass[] = "libBRDlg";
constexpr char kTitle[] = "Send Bug Report";

HWND ReportWindow() { return ::FindWindowA(kClass, kTitle); }

int CountReportWindows() {
  int count = 0;
  for (HWND w = nullptr; (w = ::FindWindowExA(nullptr, w, kClass, kTitle)) != nullptr;) ++count;
  return count;
}

void Press(HWND window, int button) { ::SendMessageA(::GetDlgItem(window, button), BM_CLICK, 0, 0); }

std::string TextOf(HWND window) {
  char text[1024] = {};
  ::GetWindowTextA(window, text, sizeof text);
  return text;
}

// The texts of the window's labels, one after another.
std::string LabelTexts(HWND window) {
  std::string texts;
  for (HWND label = nullptr; (label = ::FindWindowExA(window, label, "Static", nullptr)) != nullptr;) {
    texts += TextOf(label) + "\n";
  }
  return texts;
}

HWND TextBox(HWND window) { return ::FindWindowExA(window, nullptr, "Edit", nullptr); }

// A window of a known size standing in for the browser that shows the game.
struct GameWindow {
  HWND handle = ::CreateWindowExA(0, "Static", "game", WS_POPUP, 400, 300, 320, 240, nullptr, nullptr, nullptr, nullptr);
  ~GameWindow() {
    if (::IsWindow(handle)) ::DestroyWindow(handle);
  }
};

// Makes sure no report window is left over by a failed test.
class BugReportWindowTest : public ::testing::Test {
 protected:
  void TearDown() override {
    while (HWND window = ReportWindow()) ::SendMessageA(window, WM_CLOSE, 0, 0);
  }
};

TEST_F(BugReportWindowTest, OneWindowWithItsClassAndTitleThatClosesWithoutAMail) {
  PageRecorder recorder;
  const struct {
    const char* how;
    void (*close)(HWND);
  } closers[] = {
      {"Cancel", [](HWND w) { Press(w, IDCANCEL); }},
      {"close box", [](HWND w) { ::SendMessageA(w, WM_CLOSE, 0, 0); }},
  };
  for (const auto& closer : closers) {
    SCOPED_TRACE(closer.how);
    BugReport("hlpmenu", nullptr);
    const HWND window = ReportWindow();
    ASSERT_NE(window, nullptr);
    DWORD process = 0;
    ::GetWindowThreadProcessId(window, &process);
    EXPECT_EQ(process, ::GetCurrentProcessId());
    EXPECT_TRUE(::IsWindowVisible(window));
    EXPECT_EQ(TextOf(::GetDlgItem(window, IDOK)), "Send");
    EXPECT_EQ(TextOf(::GetDlgItem(window, IDCANCEL)), "Cancel");
    EXPECT_NE(LabelTexts(window).find(kMakerSupportEmail), std::string::npos);

    BugReport("hlpmenu", nullptr);
    EXPECT_EQ(CountReportWindows(), 1);
    EXPECT_EQ(ReportWindow(), window);

    closer.close(window);
    EXPECT_FALSE(::IsWindow(window));
    EXPECT_EQ(ReportWindow(), nullptr);
  }
  EXPECT_TRUE(recorder.Settle().empty());
}

TEST_F(BugReportWindowTest, SendOpensOneEncodedMailWithTheTextVersionAndGameWindowAndCloses) {
  GameWindow live;
  HWND gone = GameWindow().handle;  // destroyed at the end of this line
  ASSERT_NE(live.handle, nullptr);
  ASSERT_FALSE(::IsWindow(gone));

  const wchar_t typed[] = L"Tiles & ends? #5 = 100% \"odd\"\r\nsecond line &body=x \u00e9";
  const std::string typedUtf8 = "Tiles & ends? #5 = 100% \"odd\"\r\nsecond line &body=x \xC3\xA9";
  const struct {
    const char* name;
    HWND game;
    std::string size;
  } cases[] = {
      {"no game window", nullptr, "no game window"},
      {"game window gone", gone, "no game window"},
      {"game window", live.handle, "320 x 240"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PageRecorder recorder;
    BugReport("hlpmenu", c.game);
    const HWND window = ReportWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(TextBox(window), nullptr);
    EXPECT_NE(LabelTexts(window).find(c.game == live.handle ? "320 x 240" : "none"), std::string::npos);
    ::SetWindowTextW(TextBox(window), typed);
    Press(window, IDOK);
    EXPECT_FALSE(::IsWindow(window));

    const std::vector<std::string> opened = recorder.Settle();
    ASSERT_EQ(opened.size(), 1u);
    const std::string& address = opened[0];
    EXPECT_EQ(address.find_first_of(" \"\r\n#"), std::string::npos) << address;
    const MailtoParts mail = ParseMailto(address);
    EXPECT_TRUE(mail.isMailto) << address;
    EXPECT_EQ(mail.to, kMakerSupportEmail);
    ASSERT_EQ(mail.fields.size(), 2u) << address;
    EXPECT_EQ(mail.fields[0].name, "subject");
    EXPECT_EQ(mail.fields[0].value, "Kelvadi 2.3.0.0 bug report");
    EXPECT_EQ(mail.fields[1].name, "body");
    EXPECT_EQ(mail.fields[1].value, typedUtf8 + "\r\n\r\n----\r\nProgram: Kelvadi 2.3.0.0\r\nGame window: " + c.size +
                                        "\r\nOpened from: hlpmenu\r\n");
  }
}

TEST_F(BugReportWindowTest, StaysOpenWithTheTextWhenNoMailProgramStarts) {
  PageRecorder recorder;
  ClassesRootEdit noMailProgram;
  noMailProgram.SetString("mailto\\shell\\open\\command", nullptr, "\"C:\\no\\such\\mailer.exe\" \"%1\"");

  BugReport(nullptr, nullptr);
  const HWND window = ReportWindow();
  ASSERT_NE(window, nullptr);
  ::SetWindowTextA(TextBox(window), "It stopped.");
  Press(window, IDOK);

  ASSERT_TRUE(::IsWindow(window));
  EXPECT_EQ(TextOf(TextBox(window)), "It stopped.");
  EXPECT_NE(LabelTexts(window).find("No mail program"), std::string::npos) << LabelTexts(window);
  Press(window, IDCANCEL);
  EXPECT_FALSE(::IsWindow(window));
}

}  // namespace
