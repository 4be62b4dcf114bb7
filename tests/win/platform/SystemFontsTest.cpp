// The faces the program's dialogs and windows are drawn in exist, as they
// do on every Windows: a template's "MS Shell Dlg" stands for Microsoft Sans
// Serif on Windows and for Tahoma, Wine's own face, under Wine; the caption
// buttons' symbols are glyphs of Marlett. A Wine without its own fonts draws
// the dialogs in a stand-in of other metrics and the caption buttons as the
// letters "0 1 r".
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <type_traits>

#include "platform/Dc.h"
#include "res/resource.h"
#include "tests/win/DrawnFamily.h"

namespace {

using DialogWindow = std::unique_ptr<std::remove_pointer_t<HWND>, decltype(&::DestroyWindow)>;

INT_PTR CALLBACK NoDialogProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

TEST(SystemFonts, DialogTemplatesDrawInTheShellFace) {
  const DialogWindow dialog(
      ::CreateDialogParamA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_ABOUTBOX), nullptr, NoDialogProc, 0),
      &::DestroyWindow);
  ASSERT_TRUE(dialog) << "the About template made no dialog";
  const auto font = reinterpret_cast<HGDIOBJ>(::SendMessageA(dialog.get(), WM_GETFONT, 0, 0));
  ASSERT_NE(font, nullptr) << "the dialog has no font of its own";
  CDC dc;
  ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
  const ScopedSelect selected(dc, font);
  const std::string family = DrawnFamily(dc);
  std::printf("\"MS Shell Dlg\" is drawn in \"%s\"\n", family.c_str());
  const std::set<std::string> shellFaces = {"Microsoft Sans Serif", "Tahoma"};
  EXPECT_EQ(shellFaces.count(family), 1u) << "dialogs are drawn in \"" << family << "\", a stand-in";
}

TEST(SystemFonts, CaptionButtonSymbolsAreMarlett) {
  const std::string family = DrawnFamily("Marlett", SYMBOL_CHARSET);
  std::printf("\"Marlett\" is drawn in \"%s\"\n", family.c_str());
  EXPECT_EQ(family, "Marlett") << "caption buttons are drawn in \"" << family << "\": letters, not symbols";
}

}  // namespace
