#pragma once
// The bug-report window: a modeless top-level window of class "libBRDlg"
// titled "Send Bug Report", on the calling thread (whose message loop runs
// it). The user writes what went wrong; Send opens the report as a mail to
// the maker in the user's mail program and closes the window.
#include <windows.h>

constexpr char kBugReportClass[] = "libBRDlg";
constexpr char kBugReportTitle[] = "Send Bug Report";

// Opens the window, or brings the one already open in this process to the
// front. Returns at once.
void OpenBugReportWindow(const char* context, HWND gameWindow);
