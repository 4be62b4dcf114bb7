// Measures another process's window for the Windows tests, in real pixels.
// A process takes the display's DPI when it starts, and Wine scales window
// rectangles between processes that took different ones; so a test that
// changes the DPI measures through this program, started after the change.
//
//   kelvadi_test_measure WINDOW OUTFILE [CHILD_ID ...]
//
// WINDOW is the window handle in decimal. OUTFILE gets "outer L T R B",
// "client W H" and one "child ID L T R B" line per id, the children's
// rectangles in the window's client coordinates.
#include <windows.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  ::SetProcessDPIAware();
  const HWND window = reinterpret_cast<HWND>(static_cast<ULONG_PTR>(std::strtoull(argv[1], nullptr, 10)));
  if (!::IsWindow(window)) return 3;
  FILE* out = std::fopen(argv[2], "w");
  if (!out) return 4;
  RECT outer{}, client{};
  ::GetWindowRect(window, &outer);
  ::GetClientRect(window, &client);
  std::fprintf(out, "outer %ld %ld %ld %ld\nclient %ld %ld\n", outer.left, outer.top, outer.right, outer.bottom,
               client.right, client.bottom);
  for (int i = 3; i < argc; ++i) {
    const int id = std::atoi(argv[i]);
    RECT r{};
    ::GetWindowRect(::GetDlgItem(window, id), &r);
    ::MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&r), 2);
    std::fprintf(out, "child %d %ld %ld %ld %ld\n", id, r.left, r.top, r.right, r.bottom);
  }
  return std::fclose(out) == 0 ? 0 : 5;
}
