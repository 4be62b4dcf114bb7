// Names the faces a Wine (or Windows) really draws for the ones the program
// and the system ask for, for the scripts that say which Wine a run used
// (scripts/wine-session.sh): one line, "FACE" drawn in "FAMILY" for each of
// Arial (the program's status texts), MS Shell Dlg (dialogs) and Marlett
// (caption buttons' symbols).
#include <windows.h>

#include <cstdio>

#include "tests/win/DrawnFamily.h"

int main() {
  std::printf("\"Arial\" drawn in \"%s\", \"MS Shell Dlg\" in \"%s\", \"Marlett\" in \"%s\"\n",
              DrawnFamily("Arial").c_str(), DrawnFamily("MS Shell Dlg").c_str(),
              DrawnFamily("Marlett", SYMBOL_CHARSET).c_str());
  return 0;
}
