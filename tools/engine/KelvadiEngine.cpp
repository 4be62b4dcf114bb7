// kelvadi-engine: runs the dominoes engine on commands read from standard
// input, one per line, until its end (the protocol is in EngineCommands.h
// and the README). Always exits 0.

#include <cstdio>
#include <iostream>
#include <string>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "tools/engine/EngineCommands.h"

int main() {
#ifdef _WIN32
  // Bytes as they are: no CR-LF translation and no end of input at Ctrl-Z.
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  std::ios::sync_with_stdio(false);
  EngineSession session;
  std::string line;
  while (std::getline(std::cin, line)) {
    std::cout << session.HandleLine(line);
    std::cout.flush();  // a driving program waits for each answer
  }
  return 0;
}
