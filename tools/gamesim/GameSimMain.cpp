// kelvadi-gamesim: the simulated game window (tools/gamesim/README.md).
#include <winsock2.h>
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tools/gamesim/ControlChannel.h"
#include "tools/gamesim/GameWindow.h"
#include "tools/gamesim/SimOptions.h"

namespace {

// The port goes to PATH.part first and is then renamed, so that a reader of
// PATH never sees half a number.
bool WritePortFile(const std::string& path, int port) {
  const std::string part = path + ".part";
  FILE* file = std::fopen(part.c_str(), "w");
  if (!file) return false;
  const bool written = std::fprintf(file, "%d\n", port) > 0;
  if (std::fclose(file) != 0 || !written) return false;
  return MoveFileExA(part.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
}

class WinsockSession {
 public:
  WinsockSession() {
    WSADATA data;
    ready_ = WSAStartup(MAKEWORD(2, 2), &data) == 0;
  }
  ~WinsockSession() {
    if (ready_) WSACleanup();
  }
  bool Ready() const { return ready_; }

 private:
  bool ready_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  gamesim::SimOptions options;
  const std::string error = gamesim::ParseOptions(std::vector<std::string>(argv + 1, argv + argc), options);
  if (!error.empty()) {
    std::fprintf(stderr, "kelvadi-gamesim: %s\n", error.c_str());
    return 2;
  }
  WinsockSession winsock;
  GameWindow window(options);
  if (!winsock.Ready() || !window.Open()) return 1;
  ControlChannel channel;
  if (!channel.Start(window.m_hWnd) || !WritePortFile(options.portFile, channel.Port())) return 1;
  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  channel.Stop();
  return 0;
}
