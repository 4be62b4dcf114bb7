// When the game finder keeps the game window it confirmed before.
#include "screen/CachedWindowRule.h"

#include <gtest/gtest.h>

namespace {

StackedWindow Shown() {
  StackedWindow w;
  w.window = 0x100;
  w.process = 10;
  w.visible = true;
  w.bounds = {40, 40, 1064, 808};
  return w;
}

TEST(CachedWindowRule, TheGameWindowIsKeptOnlyWhileTheUserSeesIt) {
  const struct {
    const char* name;
    bool exists, desktop;
    StackedWindow facts;
    bool kept;
  } rows[] = {
      {"shown on this desktop", true, false, Shown(), true},
      {"gone", false, false, StackedWindow{}, false},
      {"the desktop window", true, true, Shown(), false},
      {"hidden", true, false, [] { auto w = Shown(); w.visible = false; return w; }(), false},
      {"minimised", true, false, [] { auto w = Shown(); w.minimised = true; return w; }(), false},
      // The user switched to another virtual desktop: the shell cloaks the
      // window, which stays shown and not minimised.
      {"cloaked on another virtual desktop", true, false, [] { auto w = Shown(); w.cloaked = true; return w; }(),
       false},
      {"layered with constant alpha 0", true, false,
       [] { auto w = Shown(); w.layered = w.alphaZero = true; return w; }(), false},
      {"layered and click-through", true, false,
       [] { auto w = Shown(); w.layered = w.transparent = true; return w; }(), false},
      {"layered, drawn", true, false, [] { auto w = Shown(); w.layered = true; return w; }(), true},
      {"always on top", true, false, [] { auto w = Shown(); w.topmost = true; return w; }(), true},
  };
  for (const auto& row : rows)
    EXPECT_EQ(KeepCachedGameWindow(row.exists, row.desktop, row.facts), row.kept) << row.name;
}

}  // namespace
