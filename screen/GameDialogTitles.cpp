#include "screen/GameDialogTitles.h"

#include <algorithm>

namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
  return std::search(text.begin(), text.end(), part.begin(), part.end(),
                     [](char a, char b) { return Lower(a) == Lower(b); }) != text.end();
}

}  // namespace

bool IsGameDialogTitle(std::string_view title) {
  for (const char* dialog : GAME_DIALOG_TITLES)
    if (ContainsIgnoringCase(title, dialog)) return true;
  return false;
}
