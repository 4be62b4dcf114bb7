#pragma once
// Finding windows (Windows): the browser windows that may hold the game, and
// windows by their titles. Free functions over EnumWindows and
// EnumChildWindows; nothing is kept between calls.
#include <windows.h>

#include <string>
#include <vector>

using CandidateList = std::vector<HWND>;
using TextList = std::vector<std::string>;

// The record a title search passes to its enumeration callback.
struct TitleFilter {
  TextList include;  // the title must contain every one
  TextList exclude;  // and none of these
  BYTE foregroundOnly = 0;
  BYTE skipMinimised = 0;
  BYTE caseSensitive = 0;  // clear: the test ignores case
  HWND result = nullptr;
  DWORD processId = 0;     // not 0: only windows of this process match
};

// Appends each window that passes the candidate filter (lParam: CandidateList*).
BOOL CALLBACK EnumCandidateProc(HWND window, LPARAM list);
// Fills the list with the candidates in Z order, topmost first; their number.
int ListCandidateWindows(CandidateList& list);

// Stops at the first top-level window that matches the filter (lParam: TitleFilter*).
BOOL CALLBACK EnumTitleProc(HWND window, LPARAM filter);
// As EnumTitleProc for descendants, without the visibility, minimised,
// foreground and class tests.
BOOL CALLBACK EnumChildTitleProc(HWND window, LPARAM filter);

// With a process id, only that process's windows match.
HWND FindWindowByTitle(const TextList& include, const TextList& exclude, bool foregroundOnly,
                       bool skipMinimised, bool caseSensitive, DWORD processId = 0);
HWND FindChildWindowByTitle(HWND parent, const TextList& include, const TextList& exclude,
                            bool caseSensitive);
HWND FindTitledWindow(const char* title, bool foregroundOnly, bool skipMinimised,
                      bool caseSensitive, DWORD processId = 0);
HWND FindTitledChildWindow(HWND parent, const char* title, bool caseSensitive);
