#pragma once
// The support library Register.dll: the maker's pages, the program's
// instructions and the bug-report window. The program imports it; nothing of
// play depends on it. Every call returns to the caller's thread at once.
#include <windows.h>

#ifdef KELVADI_REGISTER_BUILD
#define KELVADI_REGISTER_API extern "C" __declspec(dllexport)
#else
#define KELVADI_REGISTER_API extern "C" __declspec(dllimport)
#endif

// The maker's page for feature requests.
KELVADI_REGISTER_API void WINAPI RequestAFeature(void);
// The maker's page for recommending the program to a friend.
KELVADI_REGISTER_API void WINAPI ReferAMorrit(void);
// The program's instructions, a page shipped beside the program.
KELVADI_REGISTER_API void WINAPI HelpFile(void);
// The maker's website.
KELVADI_REGISTER_API void WINAPI Forum(void);
// Opens the bug-report window (class "libBRDlg", title "Send Bug Report")
// for the given context text and the game window (may be null), or brings
// the open one to the front. The window is modeless and belongs to the
// calling thread, whose message loop runs it; it exists when the call returns.
KELVADI_REGISTER_API void WINAPI BugReport(const char* context, HWND gameWindow);
