// The program's resources: every picture at its size and depth, icons,
// menus, and the dialog templates' controls where the layout puts them.
#include <windows.h>

#include <gtest/gtest.h>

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

TEST(Resources, MenusCarryTheirCommands) {
  HMENU bar = ::LoadMenuA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDR_MAIN_MENU));
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(::GetMenuItemCount(bar), 3);
  EXPECT_EQ(MenuText(bar, 0), "Options");
  EXPECT_EQ(MenuText(bar, 1), "Rooms");
  EXPECT_EQ(MenuText(bar, 2), "Help");
  EXPECT_EQ(::GetMenuItemID(::GetSubMenu(bar, 0), 0), UINT{ID_PROGRAM_OPTIONS});
  HMENU rooms = ::GetSubMenu(bar, 1);
  const UINT roomIds[] = {ID_ROOM_SOCIAL, ID_ROOM_BEGINNER, ID_ROOM_INTERMEDIATE,
                          ID_ROOM_ADVANCED, ID_ROOM_EXPERT, ID_ROOM_MASTER};
  ASSERT_EQ(::GetMenuItemCount(rooms), 6);
  for (UINT i = 0; i < 6; ++i) EXPECT_EQ(::GetMenuItemID(rooms, static_cast<int>(i)), roomIds[i]);
  EXPECT_EQ(MenuText(::GetSubMenu(bar, 2), 5), "&Submit a bug report");
  ::DestroyMenu(bar);

  HMENU tray = ::LoadMenuA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDR_TRAY_MENU));
  ASSERT_NE(tray, nullptr);
  HMENU popup = ::GetSubMenu(tray, 0);
  ASSERT_EQ(::GetMenuItemCount(popup), 5);
  EXPECT_EQ(::GetMenuItemID(popup, 0), UINT{ID_TRAY_RESTORE});
  EXPECT_EQ(::GetMenuItemID(popup, 2), UINT{ID_TRAY_OPTIONS});
  EXPECT_EQ(::GetMenuItemID(popup, 4), UINT{ID_APP_EXIT});
  EXPECT_EQ(MenuText(popup, 4), "Exit");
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
