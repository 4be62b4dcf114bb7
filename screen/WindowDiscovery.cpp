#include "screen/WindowDiscovery.h"

#include <shlwapi.h>

#include <cstring>

#include "screen/CoverRule.h"
#include "screen/GameDialogTitles.h"
#include "screen/WindowCover.h"
#include "screen/WindowFilter.h"

namespace {

bool Minimised(HWND window) { return (GetWindowLongA(window, GWL_STYLE) & WS_MINIMIZE) != 0; }

std::string ClassOf(HWND window) {
  char name[100] = {};
  GetClassNameA(window, name, sizeof name);
  return name;
}

bool Contains(const char* text, const std::string& part, bool caseSensitive) {
  return (caseSensitive ? std::strstr(text, part.c_str()) : StrStrIA(text, part.c_str())) !=
         nullptr;
}

// The title steps shared by both title searches: a non-empty title that
// contains every include and no exclude.
BOOL MatchTitle(HWND window, TitleFilter& filter, const char* title) {
  if (title[0] == '\0') return TRUE;
  for (const std::string& part : filter.include)
    if (!Contains(title, part, filter.caseSensitive)) {
      filter.result = nullptr;
      return TRUE;
    }
  for (const std::string& part : filter.exclude)
    if (Contains(title, part, filter.caseSensitive)) {
      filter.result = nullptr;
      return TRUE;
    }
  filter.result = window;
  return FALSE;
}

// Titles may be long: this buffer lives on the heap, not the stack.
constexpr int TITLE_BUFFER = TITLE_BUFFER_CHARS;

}  // namespace

BOOL CALLBACK EnumCandidateProc(HWND window, LPARAM list) {
  WindowFacts facts;
  facts.visible = IsWindowVisible(window) != 0;
  facts.minimised = Minimised(window);
  if (facts.visible && !facts.minimised) {
    facts.seenByUser = SeenByUser(FactsOfWindow(window));
    char title[250] = {};
    GetWindowTextA(window, title, sizeof title);
    facts.title = title;
    facts.className = ClassOf(window);
    RECT rect{};
    GetWindowRect(window, &rect);
    facts.width = rect.right - rect.left;
    facts.height = rect.bottom - rect.top;
  }
  if (IsCandidateWindow(facts)) reinterpret_cast<CandidateList*>(list)->push_back(window);
  return TRUE;
}

int ListCandidateWindows(CandidateList& list) {
  EnumWindows(EnumCandidateProc, reinterpret_cast<LPARAM>(&list));
  return static_cast<int>(list.size());
}

BOOL CALLBACK EnumTitleProc(HWND window, LPARAM param) {
  auto& filter = *reinterpret_cast<TitleFilter*>(param);
  if (!IsWindowVisible(window)) return TRUE;
  if (filter.skipMinimised && Minimised(window)) return TRUE;
  if (filter.foregroundOnly && window != GetForegroundWindow()) return TRUE;
  if (filter.processId) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process != filter.processId) return TRUE;
  }
  std::string title(TITLE_BUFFER, '\0');
  GetWindowTextA(window, title.data(), TITLE_BUFFER);
  if (title[0] == '\0') return TRUE;
  if (ClassOf(window).find("ThumbnailClass") != std::string::npos) return TRUE;
  return MatchTitle(window, filter, title.c_str());
}

BOOL CALLBACK EnumChildTitleProc(HWND window, LPARAM param) {
  std::string title(TITLE_BUFFER, '\0');
  GetWindowTextA(window, title.data(), TITLE_BUFFER);
  return MatchTitle(window, *reinterpret_cast<TitleFilter*>(param), title.c_str());
}

HWND FindWindowByTitle(const TextList& include, const TextList& exclude, bool foregroundOnly,
                       bool skipMinimised, bool caseSensitive, DWORD processId) {
  TitleFilter filter{include, exclude, foregroundOnly, skipMinimised, caseSensitive, nullptr,
                     processId};
  EnumWindows(EnumTitleProc, reinterpret_cast<LPARAM>(&filter));
  return filter.result;
}

HWND FindChildWindowByTitle(HWND parent, const TextList& include, const TextList& exclude,
                            bool caseSensitive) {
  // Without a parent EnumChildWindows would walk the top-level windows.
  if (!parent) return nullptr;
  TitleFilter filter{include, exclude, 0, 0, caseSensitive, nullptr};
  EnumChildWindows(parent, EnumChildTitleProc, reinterpret_cast<LPARAM>(&filter));
  return filter.result;
}

HWND FindTitledWindow(const char* title, bool foregroundOnly, bool skipMinimised,
                      bool caseSensitive, DWORD processId) {
  return FindWindowByTitle({title}, {}, foregroundOnly, skipMinimised, caseSensitive, processId);
}

HWND FindTitledChildWindow(HWND parent, const char* title, bool caseSensitive) {
  return FindChildWindowByTitle(parent, {title}, {}, caseSensitive);
}
