// Resource ids of the program: dialog templates, menus, icons, bitmaps,
// controls and commands. Shared by the resource script and the C++ code.
#pragma once

// Dialog templates
#define IDD_ABOUTBOX 100
#define IDD_KELVADI_DIALOG 102
#define IDD_PROGRAM_OPTIONS 130

// Icons
#define IDR_MAINFRAME 128
#define IDI_SOUND_PLAY 133
#define IDI_SOUND_BROWSE 134

// Menus
#define IDR_MAIN_MENU 129
#define IDR_TRAY_MENU 137

// Button pictures: normal, hover, down, disabled
#define IDB_COLLAPSE_NORMAL 138
#define IDB_COLLAPSE_HOVER 139
#define IDB_COLLAPSE_DOWN 140
#define IDB_EXPAND_NORMAL 141
#define IDB_EXPAND_HOVER 142
#define IDB_EXPAND_DOWN 143
#define IDB_PLAYHINT_NORMAL 144
#define IDB_PLAYHINT_HOVER 145
#define IDB_PLAYHINT_DOWN 146
#define IDB_SHOWHINT_NORMAL 147
#define IDB_SHOWHINT_HOVER 148
#define IDB_SHOWHINT_DOWN 149
#define IDB_AUTOPLAY_NORMAL 150
#define IDB_AUTOPLAY_HOVER 151
#define IDB_AUTOPLAY_DOWN 152
#define IDB_STOP_NORMAL 153
#define IDB_STOP_HOVER 154
#define IDB_STOP_DOWN 155
#define IDB_STOP_DISABLED 219
#define IDB_COLLAPSE_DISABLED 220
#define IDB_EXPAND_DISABLED 221
#define IDB_PLAYHINT_DISABLED 222
#define IDB_SHOWHINT_DISABLED 223
#define IDB_AUTOPLAY_DISABLED 224

// The dialog skin (227 x 328)
#define IDB_SKIN 156

// Board display pictures
#define IDB_HINT_MARKER 158
#define IDB_TILE_FACE 159
#define IDB_PIP6 160
#define IDB_PIP5 161
#define IDB_PIP0 162
#define IDB_PIP1 163
#define IDB_PIP2 164
#define IDB_PIP3 165
#define IDB_PIP4 166
#define IDB_HAND_LEFT 167
#define IDB_HAND_RIGHT 168
#define IDB_SIDE_CROSS 169
#define IDB_END_FRAME 170
#define IDB_END_INNER 171
#define IDB_SCORE5 204
#define IDB_SCORE10 205
#define IDB_SCORE15 206
#define IDB_SCORE20 207
#define IDB_SCORE25 208
#define IDB_SCORE30 209
#define IDB_SIDE_NO_CROSS 211
#define IDB_HINT_LEFT 212
#define IDB_HINT_RIGHT 213
#define IDB_NO_HINT 218
#define IDB_MARK_LEFT 228
#define IDB_MARK_RIGHT 229

// Recognition templates of the game's own drawing (made by tools/art; the
// simulated game draws the very same pictures)
#define IDB_ANCHOR 157            // 9 x 9, the game area's anchor, exact
#define IDB_BANNER3 996           // 7 x 25, play-again banner, third choice
#define IDB_BANNER2 997           // 6 x 25, second choice
#define IDB_BANNER1 998           // 7 x 23, first choice
#define IDB_TURN_MARKER 182       // 23 x 6
#define IDB_GAME_BUTTON_A 183     // 23 x 11, flag 49
#define IDB_GAME_BUTTON_B 184     // 17 x 11, flags 50 (upper place) and 61 (lower place)
#define IDB_GAME_BUTTON_C 231     // 23 x 14, flag 56
#define IDB_GAME_OVER 202         // 43 x 15, the end-of-game panel
#define IDB_WIN_PANEL 195         // 30 x 8
#define IDB_CENTRE_EMPTY1 210     // 6 x 6
#define IDB_CENTRE_EMPTY2 216     // 10 x 6
#define IDB_CENTRE_EMPTY3 217     // 6 x 10
#define IDB_LEAD_MARK 227         // 20 x 8

// Small digits (score in the end-of-game panel), 6 x 13 (1: 5 x 13), ink
// 0x9CCBDA on black
#define IDB_SMALL_DIGIT0 189
#define IDB_SMALL_DIGIT1 190
#define IDB_SMALL_DIGIT2 185
#define IDB_SMALL_DIGIT3 187
#define IDB_SMALL_DIGIT4 191
#define IDB_SMALL_DIGIT5 188
#define IDB_SMALL_DIGIT6 193
#define IDB_SMALL_DIGIT7 192
#define IDB_SMALL_DIGIT8 186
#define IDB_SMALL_DIGIT9 194

// Large digits (the count boxes), 7 x 14 (1: 5 x 14, 8: 6 x 14), ink
// 0x00CCFF on black
#define IDB_LARGE_DIGIT0 172
#define IDB_LARGE_DIGIT1 173
#define IDB_LARGE_DIGIT2 180
#define IDB_LARGE_DIGIT3 178
#define IDB_LARGE_DIGIT4 181
#define IDB_LARGE_DIGIT5 179
#define IDB_LARGE_DIGIT6 177
#define IDB_LARGE_DIGIT7 175
#define IDB_LARGE_DIGIT8 174
#define IDB_LARGE_DIGIT9 176

// Answer buttons of the game's dialogs
#define IDB_ANSWER_PLAY_AGAIN 196   // 19 x 9
#define IDB_ANSWER_WAITING 197      // 20 x 11
#define IDB_ANSWER_JOIN_ALLOW 198   // 21 x 11
#define IDB_ANSWER_JOIN_DENY 199    // 17 x 12
#define IDB_ANSWER_PLAY_ROBOT 200   // 42 x 11
#define IDB_ANSWER_WAIT 201         // 26 x 11
#define IDB_ANSWER_WARNING 203      // 18 x 11
#define IDB_ANSWER_EXTEND 214       // 26 x 13
#define IDB_ANSWER_NO_EXTEND 215    // 37 x 15

// Drop marks in the play zone, as black (B) and white (W) masks
#define IDB_DROP_MARK_DOWN 240      // 3 x 4: WWW, WWW, BWB, BWB
#define IDB_DROP_MARK_UP 242        // 3 x 4: BWB, BWB, WWW, WWW
#define IDB_DROP_MARK_RIGHT 243     // 4 x 3: WWBB, WWWW, WWBB
#define IDB_DROP_MARK_LEFT 244      // 4 x 3: BBWW, WWWW, BBWW
// Large tile outlines, tried in pairs (first found, then second)
#define IDB_OUTLINE_A1 246          // 35 x 50
#define IDB_OUTLINE_A2 253          // 20 x 90
#define IDB_OUTLINE_B1 245          // 35 x 50
#define IDB_OUTLINE_B2 256          // 20 x 90
#define IDB_OUTLINE_C1 247          // 50 x 35
#define IDB_OUTLINE_C2 254          // 90 x 20
#define IDB_OUTLINE_D1 248          // 50 x 35
#define IDB_OUTLINE_D2 255          // 90 x 20

// Main dialog controls
#define IDC_AUTOPLAY 1003
#define IDC_SHOWHINT 1004
#define IDC_PLAYHINT 1005
#define IDC_COLLAPSE 1006
#define IDC_BOARD 1009
#define IDC_TICKER 1010
#define IDC_TEST 1011

// Options dialog controls
#define IDC_SPEED_GROUP 1001
#define IDC_JOINING_ALLOW 1013
#define IDC_JOINING_DENY 1014
#define IDC_MISSING_WAIT 1015
#define IDC_MISSING_ROBOT 1016
#define IDC_EXPIRED_EXTEND 1017
#define IDC_EXPIRED_KEEP 1018
#define IDC_PLAY_SOUND 1036
#define IDC_BROWSE_SOUND 1037
#define IDC_SOUND_FILE 1040
#define IDC_PLAY_TIME 1041
#define IDC_ALWAYS_PLAY_AGAIN 1042
#define IDC_ALWAYS_ON_TOP 1043
#define IDC_ALWAYS_HINT 1044
#define IDC_SPEED_SLIDER 1045
#define IDC_PLAY_SOUND_ON_STARTUP 1047
#define IDC_DEFAULT 1161
#define IDC_MINIMIZE_TO_TRAY 1263

// About box controls
#define IDC_NOTICE_TRADEMARKS 999
#define IDC_NOTICE_LEGAL 1000
#define IDC_LINK_WEBSITE 1062
#define IDC_LINK_CONTACT 1063

// Menu and other commands
#define ID_PROGRAM_OPTIONS 32771
#define ID_REQUEST_FEATURE 32772
#define ID_REFER_A_MORRIT 32773
#define ID_APP_ABOUT 32774
#define ID_WEBSITE 32775
#define ID_BUG_REPORT 32777
#define ID_ROOM_SOCIAL 32778
#define ID_ROOM_BEGINNER 32779
#define ID_INSTRUCTIONS 32781
#define ID_ROOM_INTERMEDIATE 32782
#define ID_ROOM_ADVANCED 32783
#define ID_ROOM_EXPERT 32784
#define ID_ROOM_MASTER 32785
#define ID_NOTHING1 32786
#define ID_NOTHING2 32787
#define ID_TRAY_RESTORE 32789
#define ID_TRAY_OPTIONS 32791
#define ID_APP_EXIT 57665

#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif
