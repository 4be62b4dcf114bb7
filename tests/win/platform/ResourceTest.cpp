// The program's resources: every picture at its size and depth, icons,
// menus, and the dialog templates' controls where the layout puts them.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "res/resource.h"

namespace {

struct PictureSize {
  int id;
  int width;
  int height;
};

std::vector<PictureSize> ProgramPictures() {
  std::vector<PictureSize> pictures = {{IDB_SKIN, 227, 328},        {IDB_HINT_MARKER, 23, 23},
                                       {IDB_TILE_FACE, 29, 16},     {IDB_PIP0, 8, 8},
                                       {IDB_SIDE_CROSS, 76, 68},    {IDB_SIDE_NO_CROSS, 76, 68},
                                       {IDB_END_FRAME, 16, 16},     {IDB_END_INNER, 14, 14},
                                       {IDB_NO_HINT, 74, 17}};
  for (int id : {IDB_PIP1, IDB_PIP2, IDB_PIP3, IDB_PIP4, IDB_PIP5, IDB_PIP6}) pictures.push_back({id, 10, 10});
  for (int id : {IDB_HAND_LEFT, IDB_HAND_RIGHT, IDB_HINT_LEFT, IDB_HINT_RIGHT, IDB_MARK_LEFT, IDB_MARK_RIGHT}) {
    pictures.push_back({id, 15, 14});
  }
  for (int id = IDB_SCORE5; id <= IDB_SCORE30; ++id) pictures.push_back({id, 13, 9});
  for (int id = IDB_COLLAPSE_NORMAL; id <= IDB_STOP_DOWN; ++id) pictures.push_back({id, 90, 28});
  for (int id = IDB_STOP_DISABLED; id <= IDB_AUTOPLAY_DISABLED; ++id) pictures.push_back({id, 90, 28});
  return pictures;
}

TEST(Resources, EveryPictureIsA24BitBitmapOfItsSize) {
  const auto pictures = ProgramPictures();
  for (const PictureSize& picture : pictures) {
    SCOPED_TRACE("bitmap " + std::to_string(picture.id));
    HRSRC found = ::FindResourceA(nullptr, MAKEINTRESOURCEA(picture.id), MAKEINTRESOURCEA(2));  // RT_BITMAP
    ASSERT_NE(found, nullptr);
    const auto* header = static_cast<const BITMAPINFOHEADER*>(::LockResource(::LoadResource(nullptr, found)));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->biWidth, picture.width);
    EXPECT_EQ(header->biHeight, picture.height);
    EXPECT_EQ(header->biBitCount, 24);
  }
}

TEST(Resources, IconsLoadAtTheirSizes) {
  for (int id : {IDR_MAINFRAME, IDI_SOUND_PLAY, IDI_SOUND_BROWSE}) {
    HANDLE icon = ::LoadImageA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id), IMAGE_ICON, 16, 16, 0);
    EXPECT_NE(icon, nullptr) << id;
    if (icon) ::DestroyIcon(static_cast<HICON>(icon));
  }
  HANDLE big = ::LoadImageA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDR_MAINFRAME), IMAGE_ICON, 32, 32, 0);
  EXPECT_NE(big, nullptr);
  if (big) ::DestroyIcon(static_cast<HICON>(big));
}

std::string MenuText(HMENU menu, UINT position) {
  char text[64] = {};
  ::GetMenuStringA(menu, position, text, sizeof text, MF_BYPOSITION);
  return text;
}

// A menu item: its text and command id; a separator is {"", 0}.
struct MenuItem {
  std::string text;
  UINT id;
};

std::vector<MenuItem> MenuItems(HMENU menu) {
  std::vector<MenuItem> items;
  for (int i = 0; i < ::GetMenuItemCount(menu); ++i) {
    const UINT id = ::GetMenuItemID(menu, i);
    items.push_back({MenuText(menu, static_cast<UINT>(i)), id == UINT(-1) ? 0 : id});
  }
  return items;
}

void ExpectMenu(HMENU menu, const std::vector<MenuItem>& expected) {
  const std::vector<MenuItem> items = MenuItems(menu);
  ASSERT_EQ(items.size(), expected.size());
  for (size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ(items[i].text, expected[i].text) << "item " << i;
    EXPECT_EQ(items[i].id, expected[i].id) << "item " << i;
  }
}

TEST(Resources, MenusCarryTheirTextsAndCommands) {
  HMENU bar = ::LoadMenuA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDR_MAIN_MENU));
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(::GetMenuItemCount(bar), 3);
  EXPECT_EQ(MenuText(bar, 0), "Options");
  EXPECT_EQ(MenuText(bar, 1), "Rooms");
  EXPECT_EQ(MenuText(bar, 2), "Help");
  ExpectMenu(::GetSubMenu(bar, 0), {{"Program options", 32771}, {"", 0}, {"Request a feature", 32772}});
  ExpectMenu(::GetSubMenu(bar, 1), {{"Social", 32778},
                                    {"Beginner", 32779},
                                    {"Intermediate", 32782},
                                    {"Advanced", 32783},
                                    {"Expert", 32784},
                                    {"Master", 32785}});
  ExpectMenu(::GetSubMenu(bar, 2), {{"About Kelvadi", 32774},
                                    {"", 0},
                                    {"Website", 32775},
                                    {"Instructions", 32781},
                                    {"", 0},
                                    {"&Submit a bug report", 32777}});
  ::DestroyMenu(bar);

  HMENU tray = ::LoadMenuA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDR_TRAY_MENU));
  ASSERT_NE(tray, nullptr);
  ASSERT_EQ(::GetMenuItemCount(tray), 1);
  EXPECT_EQ(MenuText(tray, 0), "POPUP");
  ExpectMenu(::GetSubMenu(tray, 0), {{"Restore", 32789}, {"", 0}, {"Options", 32791}, {"", 0}, {"Exit", 57665}});
  ::DestroyMenu(tray);
}

// A control's place in dialog units, as the template should give it.
struct ControlPlace {
  int id;
  int x, y, w, h;
};

struct TemplateCase {
  const char* name;
  int templateId;
  const char* caption;
  int width, height;  // client size in dialog units
  std::vector<ControlPlace> controls;
};

INT_PTR CALLBACK MeasureProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

class DialogTemplates : public ::testing::TestWithParam<TemplateCase> {};

TEST_P(DialogTemplates, ControlsStandWhereTheTemplateSays) {
  const TemplateCase& c = GetParam();
  HWND dialog = ::CreateDialogParamA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(c.templateId), nullptr,
                                     MeasureProc, 0);
  ASSERT_NE(dialog, nullptr);
  char caption[128] = {};
  ::GetWindowTextA(dialog, caption, sizeof caption);
  EXPECT_STREQ(caption, c.caption);
  // The dialog manager converts position and size each on its own.
  auto toPixels = [dialog](int x, int y, int w, int h) {
    RECT rect{x, y, w, h};
    ::MapDialogRect(dialog, &rect);
    return RECT{rect.left, rect.top, rect.left + rect.right, rect.top + rect.bottom};
  };
  RECT client{};
  ::GetClientRect(dialog, &client);
  const RECT size = toPixels(0, 0, c.width, c.height);
  EXPECT_EQ(client.right, size.right);
  EXPECT_EQ(client.bottom, size.bottom);
  for (const ControlPlace& place : c.controls) {
    SCOPED_TRACE("control " + std::to_string(place.id));
    HWND control = ::GetDlgItem(dialog, place.id);
    ASSERT_NE(control, nullptr);
    RECT actual{};
    ::GetWindowRect(control, &actual);
    ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&actual), 2);
    const RECT expected = toPixels(place.x, place.y, place.w, place.h);
    EXPECT_EQ(actual.left, expected.left);
    EXPECT_EQ(actual.top, expected.top);
    EXPECT_EQ(actual.right, expected.right);
    if (place.id != IDC_PLAY_TIME) {  // a drop-down list shows one row
      EXPECT_EQ(actual.bottom, expected.bottom);
    }
  }
  ::DestroyWindow(dialog);
}

INSTANTIATE_TEST_SUITE_P(
    Program, DialogTemplates,
    ::testing::Values(
        TemplateCase{"Options",
                     IDD_PROGRAM_OPTIONS,
                     "Program options",
                     214,
                     214,
                     {{IDC_ALWAYS_ON_TOP, 13, 16, 66, 10},     {IDC_ALWAYS_HINT, 13, 27, 66, 10},
                      {IDC_MINIMIZE_TO_TRAY, 13, 38, 71, 8},   {IDC_ALWAYS_PLAY_AGAIN, 99, 18, 79, 10},
                      {IDC_PLAY_TIME, 139, 31, 57, 60},        {IDC_PLAY_SOUND_ON_STARTUP, 18, 61, 88, 10},
                      {IDC_SOUND_FILE, 17, 74, 138, 12},       {IDC_PLAY_SOUND, 162, 74, 15, 13},
                      {IDC_BROWSE_SOUND, 182, 74, 15, 13},     {IDC_SPEED_GROUP, 7, 95, 198, 28},
                      {IDC_SPEED_SLIDER, 37, 104, 140, 14},    {IDC_JOINING_ALLOW, 13, 139, 33, 10},
                      {IDC_JOINING_DENY, 65, 139, 33, 10},     {IDC_MISSING_ROBOT, 112, 139, 51, 10},
                      {IDC_MISSING_WAIT, 171, 139, 31, 10},    {IDC_EXPIRED_EXTEND, 13, 170, 67, 10},
                      {IDC_EXPIRED_KEEP, 124, 170, 72, 10},    {IDOK, 23, 191, 50, 14},
                      {IDC_DEFAULT, 83, 191, 50, 14},          {IDCANCEL, 143, 191, 50, 14}}},
        TemplateCase{"About",
                     IDD_ABOUTBOX,
                     "About Kelvadi",
                     237,
                     140,
                     {{IDOK, 180, 7, 50, 14},
                      {IDC_LINK_WEBSITE, 141, 61, 89, 11},
                      {IDC_LINK_CONTACT, 7, 61, 110, 11},
                      {IDC_NOTICE_LEGAL, 7, 74, 223, 24},
                      {IDC_NOTICE_TRADEMARKS, 7, 99, 223, 37}}},
        TemplateCase{"Main",
                     IDD_KELVADI_DIALOG,
                     "Kelvadi 2.3 - Pogo Version",
                     151,
                     202,
                     {}}),
    [](const auto& info) { return std::string(info.param.name); });

// One control of a dialog template as the resource stores it.
struct TemplateItem {
  std::string kind;  // class and type, e.g. "button auto check box"
  int id;
  std::string text;  // "#128" for a resource number
  int x, y, w, h;    // dialog units
  DWORD style;
};

// Reads past a string-or-number field; "#n" for a number.
std::string ReadField(const WORD*& p) {
  if (*p == 0xFFFF) {
    const WORD number = p[1];
    p += 2;
    return "#" + std::to_string(number);
  }
  std::string text;
  for (; *p; ++p) text += static_cast<char>(*p);
  ++p;
  return text;
}

std::string KindOf(std::string windowClass, DWORD style) {
  std::transform(windowClass.begin(), windowClass.end(), windowClass.begin(),
                 [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
  if (windowClass == "#128" || windowClass == "button") {
    switch (style & BS_TYPEMASK) {
      case BS_PUSHBUTTON: return "button push";
      case BS_DEFPUSHBUTTON: return "button default push";
      case BS_AUTOCHECKBOX: return "button auto check box";
      case BS_AUTORADIOBUTTON: return "button auto radio";
      case BS_GROUPBOX: return "button group box";
      default: return "button other";
    }
  }
  if (windowClass == "#129" || windowClass == "edit") return "edit";
  if (windowClass == "#130" || windowClass == "static") {
    switch (style & SS_TYPEMASK) {
      case SS_LEFT: return "label";
      case SS_CENTER: return "label centred";
      case SS_ICON: return "icon";
      default: return "static other";
    }
  }
  if (windowClass == "#133" || windowClass == "combobox") return (style & 3) == CBS_DROPDOWNLIST ? "drop-down list" : "combo other";
  return windowClass;
}

// The controls of a DIALOGEX template in the program's resources.
std::vector<TemplateItem> TemplateItems(int templateId) {
  HRSRC found = ::FindResourceA(nullptr, MAKEINTRESOURCEA(templateId), MAKEINTRESOURCEA(5));  // RT_DIALOG
  const auto* p = static_cast<const WORD*>(::LockResource(::LoadResource(nullptr, found)));
  if (!p || p[1] != 0xFFFF) return {};  // not a DIALOGEX
  const DWORD style = *reinterpret_cast<const DWORD*>(p + 6);
  const int count = p[8];
  p += 13;
  ReadField(p);  // menu
  ReadField(p);  // class
  ReadField(p);  // caption
  if (style & DS_SETFONT) {
    p += 3;  // point size, weight, italic and character set
    ReadField(p);
  }
  std::vector<TemplateItem> items;
  for (int i = 0; i < count; ++i) {
    p = reinterpret_cast<const WORD*>((reinterpret_cast<UINT_PTR>(p) + 3) & ~UINT_PTR{3});
    TemplateItem item;
    item.style = *reinterpret_cast<const DWORD*>(p + 4);
    item.x = static_cast<short>(p[6]);
    item.y = static_cast<short>(p[7]);
    item.w = static_cast<short>(p[8]);
    item.h = static_cast<short>(p[9]);
    item.id = *reinterpret_cast<const int*>(p + 10);
    p += 12;
    const std::string windowClass = ReadField(p);
    item.text = ReadField(p);
    const WORD extra = *p++;
    p = reinterpret_cast<const WORD*>(reinterpret_cast<const BYTE*>(p) + extra);
    item.kind = KindOf(windowClass, item.style);
    items.push_back(item);
  }
  return items;
}

// The kinds, texts, places and the styles that matter, control by control in
// template order.
struct ExpectedItem {
  const char* kind;
  int id;
  const char* text;
  int x, y, w, h;  // x -1: the place is the layout's to choose
  DWORD styles;    // bits that must be set
  DWORD absent;    // bits that must be clear
};

struct TemplateItemsCase {
  const char* name;
  int templateId;
  std::vector<ExpectedItem> items;
};

class TemplateControls : public ::testing::TestWithParam<TemplateItemsCase> {};

TEST_P(TemplateControls, KindsTextsAndPlacesAreTheTemplatesOwn) {
  const TemplateItemsCase& c = GetParam();
  const std::vector<TemplateItem> items = TemplateItems(c.templateId);
  ASSERT_EQ(items.size(), c.items.size());
  for (size_t i = 0; i < items.size(); ++i) {
    const TemplateItem& actual = items[i];
    const ExpectedItem& expected = c.items[i];
    SCOPED_TRACE("control " + std::to_string(i) + " (" + expected.text + ")");
    EXPECT_EQ(actual.kind, expected.kind);
    EXPECT_EQ(actual.id, expected.id);
    EXPECT_EQ(actual.text, expected.text);
    if (expected.x >= 0) {
      EXPECT_EQ(actual.x, expected.x);
      EXPECT_EQ(actual.y, expected.y);
      EXPECT_EQ(actual.w, expected.w);
      EXPECT_EQ(actual.h, expected.h);
    }
    EXPECT_EQ(actual.style & expected.styles, expected.styles);
    EXPECT_EQ(actual.style & expected.absent, 0u);
  }
}

constexpr DWORD kHidden = WS_VISIBLE;
constexpr DWORD kGroupStart = WS_GROUP | WS_TABSTOP;

INSTANTIATE_TEST_SUITE_P(
    Program, TemplateControls,
    ::testing::Values(
        TemplateItemsCase{"About",
                          IDD_ABOUTBOX,
                          {{"icon", IDC_STATIC, "#128", 11, 17, 20, 20, WS_VISIBLE, 0},
                           {"label", IDC_STATIC, "Kelvadi 2.3 - Pogo version", 40, 10, 119, 8, WS_VISIBLE, 0},
                           {"label", IDC_STATIC,
                            "Hints and auto-play for Super Dominoes by fives scoring.\nMade by the Kelvadi team.", 40,
                            25, 181, 25, WS_VISIBLE, 0},
                           {"button default push", IDOK, "OK", 180, 7, 50, 14, WS_VISIBLE, 0},
                           {"label centred", IDC_STATIC, "Contact", 9, 51, 88, 8, WS_VISIBLE, 0},
                           {"label centred", IDC_STATIC, "Website", 137, 51, 88, 8, WS_VISIBLE, 0},
                           {"label", IDC_LINK_WEBSITE, "", 141, 61, 89, 11, WS_BORDER, kHidden},
                           {"label", IDC_LINK_CONTACT, "", 7, 61, 110, 11, WS_BORDER, kHidden},
                           {"label centred", IDC_NOTICE_LEGAL, "", 7, 74, 223, 24, SS_SUNKEN, 0},
                           {"label centred", IDC_NOTICE_TRADEMARKS, "", 7, 99, 223, 37, SS_SUNKEN, 0}}},
        TemplateItemsCase{"Main",
                          IDD_KELVADI_DIALOG,
                          {{"label", IDC_BOARD, "", -1, 0, 0, 0, WS_VISIBLE, 0},
                           {"button push", IDC_SHOWHINT, "Show Hint", -1, 0, 0, 0, WS_VISIBLE, 0},
                           {"button push", IDC_AUTOPLAY, "AutoPlay", -1, 0, 0, 0, WS_VISIBLE, 0},
                           {"button push", IDC_PLAYHINT, "Play Hint", -1, 0, 0, 0, WS_VISIBLE, 0},
                           {"button push", IDC_COLLAPSE, "Collapse", -1, 0, 0, 0, WS_VISIBLE, 0},
                           {"label", IDC_TICKER, "", -1, 0, 0, 0, 0, kHidden},
                           {"button push", IDC_TEST, "TEST", -1, 0, 0, 0, 0, kHidden}}},
        TemplateItemsCase{
            "Options",
            IDD_PROGRAM_OPTIONS,
            {{"button group box", IDC_STATIC, "General", 7, 7, 83, 43, 0, 0},
             {"button auto check box", IDC_ALWAYS_ON_TOP, "Always on top", 13, 16, 66, 10, 0, 0},
             {"button auto check box", IDC_ALWAYS_HINT, "Always hint", 13, 27, 66, 10, 0, 0},
             {"button auto check box", IDC_MINIMIZE_TO_TRAY, "Minimize to tray", 13, 38, 71, 8, 0, 0},
             {"button group box", IDC_STATIC, "Auto play", 93, 7, 112, 43, 0, 0},
             {"button auto check box", IDC_ALWAYS_PLAY_AGAIN, "Always play again", 99, 18, 79, 10, 0, 0},
             {"label", IDC_STATIC, "Play Time", 100, 33, 33, 10, 0, 0},
             {"drop-down list", IDC_PLAY_TIME, "", 139, 31, 57, 60, WS_VSCROLL, 0},
             {"button group box", IDC_STATIC, "Sound", 7, 52, 198, 39, 0, 0},
             {"button auto check box", IDC_PLAY_SOUND_ON_STARTUP, "Play sound on startup", 18, 61, 88, 10, 0, 0},
             {"edit", IDC_SOUND_FILE, "", 17, 74, 138, 12, WS_BORDER | ES_AUTOHSCROLL, 0},
             {"button push", IDC_PLAY_SOUND, "", 162, 74, 15, 13, BS_ICON, 0},
             {"button push", IDC_BROWSE_SOUND, "", 182, 74, 15, 13, BS_ICON, 0},
             {"button group box", IDC_SPEED_GROUP, "Play Speed", 7, 95, 198, 28, 0, 0},
             {"msctls_trackbar32", IDC_SPEED_SLIDER, "", 37, 104, 140, 14, TBS_AUTOTICKS | TBS_BOTH, 0},
             {"label", IDC_STATIC, "fast", 21, 108, 14, 8, 0, 0},
             {"label", IDC_STATIC, "slow", 177, 108, 14, 8, 0, 0},
             {"button group box", IDC_STATIC, "Joining Player", 7, 127, 98, 28, 0, 0},
             // The first button of each radio group opens the group and is reached with Tab.
             {"button auto radio", IDC_JOINING_ALLOW, "Allow", 13, 139, 33, 10, kGroupStart, 0},
             {"button auto radio", IDC_JOINING_DENY, "Deny", 65, 139, 33, 10, 0, kGroupStart},
             {"button group box", IDC_STATIC, "Missing Players", 107, 127, 98, 28, 0, 0},
             {"button auto radio", IDC_MISSING_ROBOT, "Play Robot", 112, 139, 51, 10, kGroupStart, 0},
             {"button auto radio", IDC_MISSING_WAIT, "Wait", 171, 139, 31, 10, 0, kGroupStart},
             {"button group box", IDC_STATIC, "Time Expired", 7, 158, 198, 28, 0, 0},
             {"button auto radio", IDC_EXPIRED_EXTEND, "Extend time", 13, 170, 67, 10, kGroupStart, 0},
             {"button auto radio", IDC_EXPIRED_KEEP, "Do not extend", 124, 170, 72, 10, 0, kGroupStart},
             {"button default push", IDOK, "OK", 23, 191, 50, 14, 0, 0},
             {"button push", IDC_DEFAULT, "Default", 83, 191, 50, 14, 0, 0},
             {"button push", IDCANCEL, "Cancel", 143, 191, 50, 14, 0, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Resources, MainTemplateHoldsItsControlsAndMenu) {
  HWND dialog = ::CreateDialogParamA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_KELVADI_DIALOG), nullptr,
                                     MeasureProc, 0);
  ASSERT_NE(dialog, nullptr);
  ::ShowWindow(dialog, SW_HIDE);
  for (int id : {IDC_AUTOPLAY, IDC_SHOWHINT, IDC_PLAYHINT, IDC_COLLAPSE, IDC_BOARD, IDC_TICKER, IDC_TEST}) {
    EXPECT_NE(::GetDlgItem(dialog, id), nullptr) << id;
  }
  EXPECT_FALSE(::GetWindowLongPtrA(::GetDlgItem(dialog, IDC_TICKER), GWL_STYLE) & WS_VISIBLE);
  EXPECT_FALSE(::GetWindowLongPtrA(::GetDlgItem(dialog, IDC_TEST), GWL_STYLE) & WS_VISIBLE);
  EXPECT_NE(::GetMenu(dialog), nullptr);
  ::DestroyWindow(dialog);
}

}  // namespace
