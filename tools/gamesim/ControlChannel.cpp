#include "tools/gamesim/ControlChannel.h"

#include <string>

#include "tools/gamesim/GameWindow.h"

bool ControlChannel::Start(HWND window) {
  window_ = window;
  listener_ = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  if (listener_ == INVALID_SOCKET) return false;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;
  int length = sizeof address;
  if (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(listener_, 8) != 0 ||
      getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    closesocket(listener_);
    listener_ = INVALID_SOCKET;
    return false;
  }
  port_ = ntohs(address.sin_port);
  running_ = true;
  thread_ = std::thread(&ControlChannel::Run, this);
  return true;
}

void ControlChannel::Stop() {
  stopping_ = true;
  if (listener_ != INVALID_SOCKET) {
    closesocket(listener_);
    listener_ = INVALID_SOCKET;
  }
  // The reply to "quit" may still be on its way to the client.
  for (int waited = 0; running_ && waited < 2000; waited += 20) Sleep(20);
  const SOCKET client = client_.load();
  if (client != INVALID_SOCKET) shutdown(client, SD_BOTH);
  if (thread_.joinable()) thread_.join();
}

void ControlChannel::Run() {
  while (!stopping_) {
    const SOCKET client = accept(listener_, nullptr, nullptr);
    if (client == INVALID_SOCKET) break;
    client_ = client;
    if (!stopping_) Serve(client);
    client_ = INVALID_SOCKET;
    closesocket(client);
  }
  running_ = false;
}

namespace {

// How long "painted" waits for the screen to show the scene.
constexpr DWORD kPaintedWaitMs = 5000;

}  // namespace

std::string ControlChannel::Execute(const std::string& line) const {
  CommandRequest request{line, ""};
  // The window may be gone (closing): then no command runs.
  if (!IsWindow(window_) || !SendMessageA(window_, kCommandMessage, 0, reinterpret_cast<LPARAM>(&request)))
    return "error the window is closed\n.\n";
  return request.reply;
}

void ControlChannel::Serve(SOCKET client) {
  std::string pending;
  char buffer[4096];
  for (;;) {
    const int n = recv(client, buffer, sizeof buffer, 0);
    if (n <= 0) return;
    pending.append(buffer, static_cast<size_t>(n));
    for (size_t eol; (eol = pending.find('\n')) != std::string::npos;) {
      std::string line = pending.substr(0, eol);
      pending.erase(0, eol + 1);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      // "painted" is asked again until the screen shows the scene: the
      // window's thread paints, and the paint reaches the screen, between
      // the questions.
      std::string reply = Execute(line);
      for (const DWORD start = GetTickCount();
           line == "painted" && reply.rfind("ok", 0) != 0 && !stopping_ && GetTickCount() - start < kPaintedWaitMs;) {
        Sleep(10);
        reply = Execute(line);
      }
      for (size_t done = 0; done < reply.size();) {
        const int sent = send(client, reply.data() + done, static_cast<int>(reply.size() - done), 0);
        if (sent <= 0) return;
        done += static_cast<size_t>(sent);
      }
    }
  }
}
