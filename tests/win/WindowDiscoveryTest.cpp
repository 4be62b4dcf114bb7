// Window discovery over a desktop of real windows from other processes.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "screen/WindowDiscovery.h"
#include "tests/win/TestWindowProcess.h"

namespace {

bool Listed(const CandidateList& list, HWND window) {
  return std::find(list.begin(), list.end(), window) != list.end();
}

TEST(WindowDiscovery, CandidateFilterOnRealWindows) {
  struct Case {
    const char* what;
    std::string args;
    bool visible, candidate;
  } cases[] = {
      {"451 x 401", "--class KelvadiBrowser --rect 300 200 451 401", true, true},
      {"450 x 401", "--class KelvadiBrowser --rect 320 220 450 401", true, false},
      {"451 x 400", "--class KelvadiBrowser --rect 340 240 451 400", true, false},
      {"class holding Button", "--class KelvadiButtonHost --rect 360 260 600 500", true, false},
      {"minimised", "--class KelvadiBrowser --rect 380 280 600 500 --minimised", true, false},
      {"hidden", "--class KelvadiBrowser --rect 400 300 600 500 --hidden", false, false},
      {"store", "--class KelvadiBrowser --rect 420 320 600 500 --title \"Microsoft Store\"",
       true, false},
  };
  std::unique_ptr<TestWindowProcess> helpers[std::size(cases)];
  for (size_t i = 0; i < std::size(cases); ++i) {
    std::string args = cases[i].args;
    if (args.find("--title") == std::string::npos) args += " --title \"Kelvadi candidate\"";
    helpers[i] = std::make_unique<TestWindowProcess>(args);
  }
  HWND windows[std::size(cases)];
  for (size_t i = 0; i < std::size(cases); ++i) {
    windows[i] = helpers[i]->Window(cases[i].visible);
    ASSERT_NE(windows[i], nullptr) << cases[i].what;
  }
  CandidateList list;
  const int count = ListCandidateWindows(list);
  EXPECT_EQ(count, static_cast<int>(list.size()));
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(Listed(list, windows[i]), cases[i].candidate) << cases[i].what;
}

class TitleSearch : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    playAgain_ = new TestWindowProcess("--title \"Kelvadi PLAY AGAIN? box\" --rect 300 200 200 120");
    minimised_ =
        new TestWindowProcess("--title \"Kelvadi minimised box\" --rect 320 220 200 120 --minimised");
    hidden_ = new TestWindowProcess("--title \"Kelvadi hidden box\" --rect 340 240 200 120 --hidden");
    first_ = new TestWindowProcess("--title \"Kelvadi Z first\" --rect 360 260 200 120");
    second_ = new TestWindowProcess("--title \"Kelvadi Z second\" --rect 380 280 200 120 "
                                    "--child \"Microsoft Edge\"");
    // Every window settled (shown, in its place, activated) before any test:
    // one still being shown would take the top or the foreground mid-test.
    for (TestWindowProcess* p : {playAgain_, minimised_, hidden_, first_, second_}) p->Window(false);
  }
  static void TearDownTestSuite() {
    for (TestWindowProcess* p : {playAgain_, minimised_, hidden_, first_, second_}) delete p;
  }
  // Raises a window of another process until enumeration sees it above the
  // other: Wine applies such a request asynchronously and now and then drops it.
  static void Raise(HWND window, HWND other) {
    for (int i = 0; i < 100 && !IsAbove(window, other); ++i) {
      SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
      Sleep(20);
    }
  }
  static bool IsAbove(HWND window, HWND other) {
    for (HWND w = GetWindow(other, GW_HWNDPREV); w; w = GetWindow(w, GW_HWNDPREV))
      if (w == window) return true;
    return false;
  }

  static TestWindowProcess *playAgain_, *minimised_, *hidden_, *first_, *second_;
};
TestWindowProcess *TitleSearch::playAgain_, *TitleSearch::minimised_, *TitleSearch::hidden_,
    *TitleSearch::first_, *TitleSearch::second_;

TEST_F(TitleSearch, CaseVisibilityAndMinimisedRules) {
  const HWND playAgain = playAgain_->Window(), minimised = minimised_->Window(),
             hidden = hidden_->Window(false);
  ASSERT_TRUE(playAgain && minimised && hidden);
  EXPECT_EQ(FindTitledWindow("play again? box", false, true, false), playAgain);
  EXPECT_EQ(FindTitledWindow("play again? box", false, true, true), nullptr);
  EXPECT_EQ(FindTitledWindow("PLAY AGAIN? box", false, true, true), playAgain);
  EXPECT_EQ(FindTitledWindow("Kelvadi minimised box", false, true, false), nullptr);
  EXPECT_EQ(FindTitledWindow("Kelvadi minimised box", false, false, false), minimised);
  EXPECT_EQ(FindTitledWindow("Kelvadi hidden box", false, false, false), nullptr);
  EXPECT_EQ(FindWindowByTitle({"kelvadi", "again"}, {"minimised"}, false, true, false), playAgain);
  EXPECT_EQ(FindWindowByTitle({"kelvadi", "box"}, {"play", "minimised"}, false, false, false),
            nullptr);
}

TEST_F(TitleSearch, HigherInZOrderWinsAndForegroundOnlyNarrows) {
  const HWND first = first_->Window(), second = second_->Window();
  ASSERT_TRUE(first && second);
  Raise(first, second);
  EXPECT_EQ(FindWindowByTitle({"Kelvadi Z"}, {}, false, false, true), first);
  Raise(second, first);
  EXPECT_EQ(FindWindowByTitle({"Kelvadi Z"}, {}, false, false, true), second);
  EXPECT_EQ(FindWindowByTitle({"Kelvadi Z"}, {"second"}, false, false, true), first);

  SetForegroundWindow(first);
  for (int i = 0; i < 50 && GetForegroundWindow() != first; ++i) Sleep(20);
  ASSERT_EQ(GetForegroundWindow(), first);
  EXPECT_EQ(FindWindowByTitle({"Kelvadi Z"}, {}, true, false, true), first);
  EXPECT_EQ(FindWindowByTitle({"Kelvadi PLAY"}, {}, true, false, true), nullptr);
}

TEST_F(TitleSearch, ChildWindowsByTitle) {
  const HWND second = second_->Window();
  ASSERT_NE(second, nullptr);
  const HWND child = FindTitledChildWindow(second, "microsoft edge", false);
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(GetParent(child), second);
  EXPECT_EQ(FindTitledChildWindow(second, "microsoft edge", true), nullptr);
  EXPECT_EQ(FindTitledChildWindow(first_->Window(), "Microsoft Edge", false), nullptr);
  EXPECT_EQ(FindTitledChildWindow(nullptr, "Kelvadi Z", false), nullptr);
  EXPECT_EQ(FindChildWindowByTitle(second, {}, {}, false), child);  // no includes: any titled child
}

}  // namespace
