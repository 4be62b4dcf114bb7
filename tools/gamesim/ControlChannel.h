#pragma once
// The control channel (Windows): a TCP listener on 127.0.0.1 on a thread of
// its own. Each line a client sends goes to the window with SendMessage, so
// that every command runs on the window's thread, and its reply goes back.
#include <winsock2.h>
#include <windows.h>

#include <atomic>
#include <string>
#include <thread>

class ControlChannel {
 public:
  ControlChannel() = default;
  ControlChannel(const ControlChannel&) = delete;
  ControlChannel& operator=(const ControlChannel&) = delete;
  ~ControlChannel() { Stop(); }

  // Listens on a free port and serves the window; false when it cannot.
  bool Start(HWND window);
  int Port() const { return port_; }
  // Stops listening and waits for the thread: the connection being served
  // gets the rest of its reply (a client that does not close it within two
  // seconds is cut off).
  void Stop();

 private:
  void Run();
  void Serve(SOCKET client);
  // One command line run on the window's thread; its reply text.
  std::string Execute(const std::string& line) const;

  HWND window_ = nullptr;
  SOCKET listener_ = INVALID_SOCKET;
  std::atomic<SOCKET> client_{INVALID_SOCKET};
  std::atomic<bool> stopping_{false};
  std::atomic<bool> running_{false};
  int port_ = 0;
  std::thread thread_;
};
