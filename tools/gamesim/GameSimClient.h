#pragma once
// Starts the simulated game (kelvadi-gamesim.exe, beside the running
// program) and drives it through its control channel: one command line, one
// reply ("ok" or "error <reason>", data lines, a line holding "."). For the
// Windows tests and the read check; link ws2_32.
#include <winsock2.h>
#include <windows.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>


class GameSim {
 public:
  struct Reply {
    bool ok = false;
    std::string error;
    std::vector<std::string> lines;
  };

  // What a perfect reader sees in the window now.
  struct Truth {
    std::string screen;
    int opponentCount = 0, boardCount = 0;
    int handTiles = 0;
    int scoreNumber = 0;
    bool win = false;
    POINT anchor{};
    RECT window{};
  };

  // `args` are passed on after the port file, e.g. "--rect 40 40 1024 768".
  explicit GameSim(const std::string& args = "") {
    WSADATA data;
    wsaReady_ = WSAStartup(MAKEWORD(2, 2), &data) == 0;
    char folder[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, folder);
    portFile_ = std::string(folder) + "kelvadi_gamesim_" + std::to_string(GetCurrentProcessId()) + "_" +
                std::to_string(++Instances()) + ".port";
    DeleteFileA(portFile_.c_str());
    char self[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, self, MAX_PATH);
    std::string path(self);
    path = path.substr(0, path.find_last_of("\\/") + 1) + "kelvadi-gamesim.exe";
    std::string commandLine = "\"" + path + "\" --port-file \"" + portFile_ + "\" " + args;
    STARTUPINFOA si{};
    si.cb = sizeof si;
    started_ = CreateProcessA(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                              nullptr, &si, &pi_) != 0;
    for (DWORD waited = 0; started_ && port_ == 0 && waited < 15000; waited += 20) {
      if (WaitForSingleObject(pi_.hProcess, 0) == WAIT_OBJECT_0) break;
      std::ifstream in(portFile_);
      in >> port_;
      if (!port_) Sleep(20);
    }
  }

  ~GameSim() {
    if (port_) Send("quit");
    if (started_) {
      if (WaitForSingleObject(pi_.hProcess, 5000) != WAIT_OBJECT_0) TerminateProcess(pi_.hProcess, 0);
      CloseHandle(pi_.hThread);
      CloseHandle(pi_.hProcess);
    }
    if (wsaReady_) WSACleanup();
    DeleteFileA(portFile_.c_str());
  }
  GameSim(const GameSim&) = delete;
  GameSim& operator=(const GameSim&) = delete;

  // The simulator runs and its channel answers.
  bool Ready() const { return port_ != 0; }
  DWORD ProcessId() const { return pi_.dwProcessId; }

  // One command on a connection of its own.
  Reply Send(const std::string& command) {
    Reply reply;
    SOCKET s = Connect();
    if (s == INVALID_SOCKET) {
      reply.error = "cannot connect";
      return reply;
    }
    const std::string line = command + "\n";
    bool sent = true;
    for (size_t done = 0; sent && done < line.size();) {
      const int n = ::send(s, line.data() + done, static_cast<int>(line.size() - done), 0);
      sent = n > 0;
      if (sent) done += static_cast<size_t>(n);
    }
    std::string text, pending;
    bool first = true, ended = false;
    char buffer[4096];
    while (sent && !ended) {
      const int n = ::recv(s, buffer, sizeof buffer, 0);
      if (n <= 0) break;
      pending.append(buffer, static_cast<size_t>(n));
      for (size_t eol; !ended && (eol = pending.find('\n')) != std::string::npos;) {
        std::string one = pending.substr(0, eol);
        pending.erase(0, eol + 1);
        if (!one.empty() && one.back() == '\r') one.pop_back();
        if (one == ".") {
          ended = true;
        } else if (first) {
          reply.ok = one == "ok";
          if (!reply.ok) reply.error = one.rfind("error ", 0) == 0 ? one.substr(6) : one;
          first = false;
        } else {
          reply.lines.push_back(one);
        }
      }
    }
    closesocket(s);
    if (!ended) {
      reply.ok = false;
      if (reply.error.empty()) reply.error = "no complete reply";
    }
    return reply;
  }

  bool Ok(const std::string& command) { return Send(command).ok; }

  Truth GetTruth() {
    Truth t;
    for (const std::string& line : Send("truth").lines) {
      char key[32] = {};
      if (std::sscanf(line.c_str(), "%31s", key) != 1) continue;
      const std::string k = key;
      const char* rest = line.c_str() + k.size();
      if (k == "screen") {
        t.screen = line.size() > 7 ? line.substr(7) : "";
      } else if (k == "scores") {
        std::sscanf(rest, "%d %d", &t.opponentCount, &t.boardCount);
      } else if (k == "handtiles") {
        std::sscanf(rest, "%d", &t.handTiles);
      } else if (k == "scorenumber") {
        std::sscanf(rest, "%d", &t.scoreNumber);
      } else if (k == "win") {
        int w = 0;
        std::sscanf(rest, "%d", &w);
        t.win = w != 0;
      } else if (k == "anchor") {
        long x = 0, y = 0;
        std::sscanf(rest, "%ld %ld", &x, &y);
        t.anchor = {x, y};
      } else if (k == "window") {
        long x = 0, y = 0, w = 0, h = 0;
        std::sscanf(rest, "%ld %ld %ld %ld", &x, &y, &w, &h);
        t.window = {x, y, x + w, y + h};
      }
    }
    return t;
  }

  // The figures of the games played, by name: "games" -> "3", "score" -> "150 85", ...
  std::map<std::string, std::string> Figures() {
    std::map<std::string, std::string> figures;
    for (const std::string& line : Send("game").lines) {
      const size_t space = line.find(' ');
      figures[line.substr(0, space)] = space == std::string::npos ? "" : line.substr(space + 1);
    }
    return figures;
  }

  // The input log's lines, oldest first.
  std::vector<std::string> Log() { return Send("log").lines; }

  // The simulator's visible top-level window of that class, or null once
  // the timeout has passed.
  HWND Window(const char* className = "Chrome_WidgetWin_1", DWORD timeoutMs = 10000) const {
    return FindOwnWindow(className, nullptr, timeoutMs);
  }
  // Its visible top-level window with exactly that title (a game dialog), or
  // null once the timeout has passed (0: look once).
  HWND WindowTitled(const char* title, DWORD timeoutMs = 10000) const {
    return FindOwnWindow(nullptr, title, timeoutMs);
  }

 private:
  struct WindowSearch {
    DWORD pid;
    const char* className;  // null: any class
    const char* title;      // null: any title
    HWND found = nullptr;
  };

  HWND FindOwnWindow(const char* className, const char* title, DWORD timeoutMs) const {
    WindowSearch search{pi_.dwProcessId, className, title};
    for (DWORD waited = 0; started_; waited += 20) {
      EnumWindows(&GameSim::MatchWindow, reinterpret_cast<LPARAM>(&search));
      if (search.found || waited >= timeoutMs) break;
      Sleep(20);
    }
    return search.found;
  }

  static BOOL CALLBACK MatchWindow(HWND hwnd, LPARAM param) {
    auto* search = reinterpret_cast<WindowSearch*>(param);
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    char name[128] = {}, text[256] = {};
    GetClassNameA(hwnd, name, sizeof name);
    GetWindowTextA(hwnd, text, sizeof text);
    if (pid != search->pid || !IsWindowVisible(hwnd) || (search->className && std::string(name) != search->className) ||
        (search->title && std::string(text) != search->title))
      return TRUE;
    search->found = hwnd;
    return FALSE;
  }

  SOCKET Connect() const {
    SOCKET s = ::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    if (s == INVALID_SOCKET) return s;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<u_short>(port_));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
      closesocket(s);
      return INVALID_SOCKET;
    }
    return s;
  }

  static int& Instances() {
    static int count = 0;
    return count;
  }

  std::string portFile_;
  PROCESS_INFORMATION pi_{};
  bool started_ = false;
  bool wsaReady_ = false;
  int port_ = 0;
};
