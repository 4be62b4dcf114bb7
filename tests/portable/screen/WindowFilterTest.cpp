#include <gtest/gtest.h>

#include <string>

#include "screen/WindowFilter.h"

namespace {

WindowFacts Browser() {
  WindowFacts w;
  w.visible = true;
  w.title = "Super Dominoes - Browser";
  w.className = "Chrome_WidgetWin_1";
  w.width = 1024;
  w.height = 768;
  return w;
}

TEST(CandidateFilter, EveryExcludedClassTextRulesOutAsASubstring) {
  ASSERT_EQ(std::size(EXCLUDED_WINDOW_CLASSES), 40u);
  EXPECT_STREQ(EXCLUDED_WINDOW_CLASSES[0], "ThumbnailClass");
  EXPECT_STREQ(EXCLUDED_WINDOW_CLASSES[39], "Qt5QWindow");
  ASSERT_TRUE(IsCandidateWindow(Browser()));
  for (const char* text : EXCLUDED_WINDOW_CLASSES) {
    WindowFacts w = Browser();
    w.className = std::string("Pre") + text + "Post";
    EXPECT_FALSE(IsCandidateWindow(w)) << text;
  }
}

TEST(CandidateFilter, StateTitleAndSize) {
  const struct {
    const char* what;
    void (*change)(WindowFacts&);
    bool candidate;
  } rows[] = {
      {"hidden", [](WindowFacts& w) { w.visible = false; }, false},
      {"minimised", [](WindowFacts& w) { w.minimised = true; }, false},
      {"shown but seen by nobody", [](WindowFacts& w) { w.seenByUser = false; }, false},
      {"untitled", [](WindowFacts& w) { w.title.clear(); }, false},
      {"store", [](WindowFacts& w) { w.title = "Microsoft Store"; }, false},
      {"store in longer title", [](WindowFacts& w) { w.title = "x Microsoft Store y"; }, false},
      {"store, other case", [](WindowFacts& w) { w.title = "microsoft store"; }, true},
      {"class texts are case-sensitive", [](WindowFacts& w) { w.className = "MyBUTTON"; }, true},
      {"451 x 401", [](WindowFacts& w) { w.width = 451, w.height = 401; }, true},
      {"450 x 401", [](WindowFacts& w) { w.width = 450, w.height = 401; }, false},
      {"451 x 400", [](WindowFacts& w) { w.width = 451, w.height = 400; }, false},
  };
  for (const auto& r : rows) {
    WindowFacts w = Browser();
    r.change(w);
    EXPECT_EQ(IsCandidateWindow(w), r.candidate) << r.what;
  }
}

}  // namespace
