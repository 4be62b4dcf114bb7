// Tells a script about the running Kelvadi.exe from outside it, as Windows
// sees it: where its window and its "AutoPlay" button are, and the process's
// handles and memory. For the play script (scripts/play.sh).
//   kelvadi-probe window    "window L T R B" and "autoplay L T R B" (screen pixels)
//   kelvadi-probe figures   "handles N", "workingset KB", "private KB",
//                           "gdi N", "user N" (GetGuiResources; Wine answers 0)
//   kelvadi-probe panel     "games N", "wins N", "tokens N": the panel's counts
//                           as the screen shows them now
// Exit 0; 1 when the window is not there; 2 on a bad command line; 3 when
// the panel cannot be read (covered, hidden, collapsed or too small), saying
// why on standard error.
#include <windows.h>
#include <psapi.h>

#include <cstdio>
#include <cstring>

#include "res/resource.h"
#include "tools/probe/PanelReading.h"

namespace {

constexpr char kClass[] = "#32770";
constexpr char kTitle[] = "Kelvadi 2.3 - Pogo Version";

void PrintRect(const char* name, HWND window) {
  RECT r{};
  ::GetWindowRect(window, &r);
  std::printf("%s %ld %ld %ld %ld\n", name, r.left, r.top, r.right, r.bottom);
}

int Figures(HWND window) {
  DWORD pid = 0;
  ::GetWindowThreadProcessId(window, &pid);
  const HANDLE process = ::OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, pid);
  if (!process) return 1;
  DWORD handles = 0;
  ::GetProcessHandleCount(process, &handles);
  PROCESS_MEMORY_COUNTERS_EX memory{};
  memory.cb = sizeof memory;
  ::GetProcessMemoryInfo(process, reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&memory), sizeof memory);
  std::printf("handles %lu\nworkingset %llu\nprivate %llu\ngdi %lu\nuser %lu\n", handles,
              static_cast<unsigned long long>(memory.WorkingSetSize / 1024),
              static_cast<unsigned long long>(memory.PrivateUsage / 1024),
              ::GetGuiResources(process, GR_GDIOBJECTS), ::GetGuiResources(process, GR_USEROBJECTS));
  ::CloseHandle(process);
  return 0;
}

int Panel(HWND window) {
  const PanelReading read = ReadPanelCounts(window);
  if (!read.counts) {
    std::fprintf(stderr, "kelvadi-probe: the panel cannot be read: %s\n", read.problem.c_str());
    return 3;
  }
  const PanelCounts& counts = *read.counts;
  std::printf("games %lld\nwins %lld\ntokens %lld\n", counts.games, counts.wins, counts.tokens);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const auto is = [&](const char* command) { return argc == 2 && std::strcmp(argv[1], command) == 0; };
  if (!is("window") && !is("figures") && !is("panel")) {
    std::fprintf(stderr, "usage: kelvadi-probe window|figures|panel\n");
    return 2;
  }
  // Real pixels, as the X pointer counts them, whatever DPI this process took.
  ::SetProcessDPIAware();
  const HWND window = ::FindWindowA(kClass, kTitle);
  if (!window) return 1;
  if (is("figures")) return Figures(window);
  if (is("panel")) return Panel(window);
  PrintRect("window", window);
  PrintRect("autoplay", ::GetDlgItem(window, IDC_AUTOPLAY));
  return 0;
}
