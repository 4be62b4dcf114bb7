// Which window titles name one of the game's dialogs.
#include "screen/GameDialogTitles.h"

#include <gtest/gtest.h>

namespace {

TEST(GameDialogTitles, ATitleHoldingADialogsTitleInAnyCaseNamesIt) {
  const struct {
    const char* title;
    bool dialog;
  } rows[] = {
      {"Play Again?", true},
      {"play again?", true},
      {"Pogo - joining player - Chromium", true},
      {"Waiting for Player", true},
      {"MISSING PLAYER", true},
      {"WARNING!", true},
      {"Extend Turn Time", true},
      {"WARNING", false},            // without its mark
      {"Extend Turn", false},
      {"Play Again", false},
      {"Super Dominoes - Pogo.com - Chromium", false},
      {"Picture in picture", false},
      {"", false},
  };
  for (const auto& row : rows) EXPECT_EQ(IsGameDialogTitle(row.title), row.dialog) << row.title;
}

}  // namespace
