// Modal dialogs from the program's templates: data exchange both ways,
// message order, command tables and the end of the modal run.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/CommandTable.h"
#include "platform/Controls.h"
#include "platform/DataExchange.h"
#include "platform/Dialog.h"
#include "res/resource.h"
#include "tests/win/dialogs/DialogDriver.h"

namespace {

// The options template with a few members bound to its controls. The test
// body runs inside the modal run, from OnInitDialog.
class OptionsLikeDialog : public CDialog {
 public:
  OptionsLikeDialog() : CDialog(IDD_PROGRAM_OPTIONS, nullptr) {}

  BOOL alwaysOnTop = TRUE;
  std::string soundFile = "Tavrix.wav";
  int playTime = 2;
  int speed = 7;
  CSliderCtrl slider;
  CComboBox playTimeList;
  std::function<void(OptionsLikeDialog&)> whileOpen;
  std::vector<std::string> events;
  int defaults = 0;

  void OnDefault() { ++defaults; }

 protected:
  void DoDataExchange(CDataExchange* dx) override {
    DDX_Control(dx, IDC_SPEED_SLIDER, slider);
    DDX_Control(dx, IDC_PLAY_TIME, playTimeList);
    DDX_Check(dx, IDC_ALWAYS_ON_TOP, alwaysOnTop);
    DDX_Text(dx, IDC_SOUND_FILE, soundFile);
    DDX_CBIndex(dx, IDC_PLAY_TIME, playTime);
    DDX_Slider(dx, IDC_SPEED_SLIDER, speed);
  }
  BOOL OnInitDialog() override {
    events.push_back("init");
    // The list and the range must exist before the values go in.
    for (const char* item : {"1 hour", "2 hour", "4 hour", "8 hour"}) {
      ::SendDlgItemMessageA(m_hWnd, IDC_PLAY_TIME, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    }
    ::SendDlgItemMessageA(m_hWnd, IDC_SPEED_SLIDER, TBM_SETRANGE, FALSE, MAKELPARAM(1, 10));
    CDialog::OnInitDialog();
    SetWindowPos(nullptr, 300, 200, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    if (whileOpen) whileOpen(*this);
    return TRUE;
  }
  void OnSize(UINT type, int cx, int cy) override {
    events.push_back("size");
    CDialog::OnSize(type, cx, cy);
  }
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    static constexpr CommandEntry<OptionsLikeDialog> kCommands[] = {
        {IDC_DEFAULT, BN_CLICKED, &OptionsLikeDialog::OnDefault}};
    return DispatchCommand(*this, kCommands, wParam) || CDialog::OnCommand(wParam, lParam);
  }
};

TEST(Dialog, FillsTheControlsFromTheMembersWhenItOpens) {
  OptionsLikeDialog dialog;
  dialog.whileOpen = [](OptionsLikeDialog& d) {
    EXPECT_EQ(d.IsDlgButtonChecked(IDC_ALWAYS_ON_TOP), BST_CHECKED);
    EXPECT_EQ(Text(d.m_hWnd, IDC_SOUND_FILE), "Tavrix.wav");
    EXPECT_EQ(d.playTimeList.GetCurSel(), 2);
    EXPECT_EQ(d.slider.GetPos(), 7);
    d.PostMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED));
  };
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

struct EndCase {
  const char* name;
  int button;
  INT_PTR result;
  bool membersFollowControls;
};

class DialogEnd : public ::testing::TestWithParam<EndCase> {};

TEST_P(DialogEnd, OkReadsTheControlsBackAndCancelLeavesTheMembers) {
  const EndCase& c = GetParam();
  OptionsLikeDialog dialog;
  dialog.whileOpen = [&c](OptionsLikeDialog& d) {
    d.CheckDlgButton(IDC_ALWAYS_ON_TOP, BST_UNCHECKED);
    ::SetDlgItemTextA(d.m_hWnd, IDC_SOUND_FILE, "C:\\sounds\\ding.wav");
    d.playTimeList.SetCurSel(-1);
    d.slider.SetPos(3);
    d.PostMessage(WM_COMMAND, MAKEWPARAM(c.button, BN_CLICKED));
  };
  EXPECT_EQ(dialog.DoModal(), c.result);
  if (c.membersFollowControls) {
    EXPECT_FALSE(dialog.alwaysOnTop);
    EXPECT_EQ(dialog.soundFile, "C:\\sounds\\ding.wav");
    EXPECT_EQ(dialog.playTime, -1);
    EXPECT_EQ(dialog.speed, 3);
  } else {
    EXPECT_TRUE(dialog.alwaysOnTop);
    EXPECT_EQ(dialog.soundFile, "Tavrix.wav");
    EXPECT_EQ(dialog.playTime, 2);
    EXPECT_EQ(dialog.speed, 7);
  }
  EXPECT_EQ(dialog.m_hWnd, nullptr) << "the object lets go of the destroyed window";
}

INSTANTIATE_TEST_SUITE_P(Buttons, DialogEnd,
                         ::testing::Values(EndCase{"Ok", IDOK, IDOK, true},
                                           EndCase{"Cancel", IDCANCEL, IDCANCEL, false},
                                           EndCase{"Exit", ID_APP_EXIT, IDCANCEL, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Dialog, SeesItsFirstSizeBeforeOnInitDialog) {
  OptionsLikeDialog dialog;
  dialog.whileOpen = [](OptionsLikeDialog& d) { d.EndDialog(IDOK); };
  dialog.DoModal();
  ASSERT_GE(dialog.events.size(), 2u);
  EXPECT_EQ(dialog.events[0], "size");
  EXPECT_EQ(dialog.events.back(), "init");
}

TEST(Dialog, CommandTableRoutesAControlToItsHandler) {
  OptionsLikeDialog dialog;
  dialog.whileOpen = [](OptionsLikeDialog& d) {
    ::SendMessageA(::GetDlgItem(d.m_hWnd, IDC_DEFAULT), BM_CLICK, 0, 0);
    d.EndDialog(IDOK);
  };
  dialog.DoModal();
  EXPECT_EQ(dialog.defaults, 1);
}

TEST(Dialog, MissingTemplateGivesMinusOne) {
  CDialog dialog(4242, nullptr);
  EXPECT_EQ(dialog.DoModal(), -1);
}

}  // namespace
