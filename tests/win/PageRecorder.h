#pragma once
// Catches what the code under test opens through the shell instead of a real
// browser or mail program. For the life of the object, kelvadi_test_browser
// (beside the running test) is the handler of http:, https:, mailto: and of
// .html/.htm files in this Wine prefix's registry; it appends each address it
// is started with to a log that the recorder reads back. The shell starts the
// handler without waiting for it, so reading waits for the lines with a
// timeout.
//
// The handlers are written into HKEY_CLASSES_ROOT itself (the machine's
// classes): Wine's shell looks a protocol up only there and does not see
// HKCU\Software\Classes. Every value is put back as it was, and every key
// made is removed, when the recorder goes.
//
// Link kelvadi_settings_win (GetProgramFolder) and depend on kelvadi_test_browser.
#include <windows.h>
#include <shellapi.h>
#include <tlhelp32.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "framework/ProgramFolder.h"
#include "tests/win/WinTestFiles.h"

// Changes to HKEY_CLASSES_ROOT that are undone, in reverse order, when the
// object goes.
class ClassesRootEdit {
 public:
  ClassesRootEdit() = default;
  ClassesRootEdit(const ClassesRootEdit&) = delete;
  ClassesRootEdit& operator=(const ClassesRootEdit&) = delete;
  ~ClassesRootEdit() {
    for (auto undo = undos_.rbegin(); undo != undos_.rend(); ++undo) (*undo)();
  }

  // Sets a string value (null name: the key's default value), making the
  // key and its missing parents.
  void SetString(const std::string& key, const char* name, const std::string& value) {
    MakeKey(key);
    const std::string valueName = name ? name : "";
    Key handle(key, KEY_QUERY_VALUE | KEY_SET_VALUE);
    if (!handle.get()) return;
    DWORD type = 0, size = 0;
    if (::RegQueryValueExA(handle.get(), name, nullptr, &type, nullptr, &size) == ERROR_SUCCESS) {
      std::string old(size, '\0');
      ::RegQueryValueExA(handle.get(), name, nullptr, &type, reinterpret_cast<BYTE*>(old.data()), &size);
      undos_.push_back([key, valueName, type, old] {
        Key k(key, KEY_SET_VALUE);
        ::RegSetValueExA(k.get(), valueName.c_str(), 0, type, reinterpret_cast<const BYTE*>(old.data()),
                         static_cast<DWORD>(old.size()));
      });
    } else {
      undos_.push_back([key, valueName] {
        Key k(key, KEY_SET_VALUE);
        ::RegDeleteValueA(k.get(), valueName.c_str());
      });
    }
    ::RegSetValueExA(handle.get(), name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                     static_cast<DWORD>(value.size() + 1));
  }

 private:
  // An open key of HKEY_CLASSES_ROOT, closed with the object; null when it cannot be opened.
  class Key {
   public:
    Key(const std::string& path, REGSAM access) {
      if (::RegOpenKeyExA(HKEY_CLASSES_ROOT, path.c_str(), 0, access, &key_) != ERROR_SUCCESS) key_ = nullptr;
    }
    ~Key() {
      if (key_) ::RegCloseKey(key_);
    }
    Key(const Key&) = delete;
    Key& operator=(const Key&) = delete;
    HKEY get() const { return key_; }

   private:
    HKEY key_ = nullptr;
  };

  // Makes the key and each missing parent, remembering to delete those it made.
  void MakeKey(const std::string& key) {
    for (size_t end = key.find('\\'); ; end = key.find('\\', end + 1)) {
      const std::string path = key.substr(0, end);
      if (!Key(path, KEY_READ).get()) {
        HKEY made = nullptr;
        if (::RegCreateKeyExA(HKEY_CLASSES_ROOT, path.c_str(), 0, nullptr, 0, KEY_READ, nullptr, &made, nullptr) !=
            ERROR_SUCCESS) {
          return;
        }
        ::RegCloseKey(made);
        undos_.push_back([path] { ::RegDeleteTreeA(HKEY_CLASSES_ROOT, path.c_str()); });
      }
      if (end == std::string::npos) return;
    }
  }

  std::vector<std::function<void()>> undos_;
};

class PageRecorder {
 public:
  PageRecorder() {
    const std::string command =
        "\"" + GetProgramFolder() + "\\kelvadi_test_browser.exe\" \"" + log_.path() + "\" \"%1\"";
    for (const char* scheme : kSchemes) {
      registry_.SetString(scheme, "URL Protocol", "");
      registry_.SetString(std::string(scheme) + "\\shell\\open\\command", nullptr, command);
    }
    for (const char* extension : kPageExtensions) registry_.SetString(extension, nullptr, kPageClass);
    registry_.SetString(std::string(kPageClass) + "\\shell\\open\\command", nullptr, command);
  }

  PageRecorder(const PageRecorder&) = delete;
  PageRecorder& operator=(const PageRecorder&) = delete;

  // The addresses opened so far, one per handler start, in the order they
  // were logged.
  std::vector<std::string> Opened() const {
    std::vector<std::string> lines;
    std::istringstream in(ReadFileBytes(log_.path()));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  // The addresses opened, once there are at least `count` (or the timeout
  // passed). For opens that happen later or in another process, such as a
  // command posted to the program's window.
  std::vector<std::string> WaitFor(size_t count, DWORD timeoutMs = 10000) const {
    std::vector<std::string> lines = Opened();
    for (DWORD waited = 0; lines.size() < count && waited < timeoutMs; waited += 20) {
      ::Sleep(20);
      lines = Opened();
    }
    return lines;
  }

  // Everything this process opened before now, after a call that opens
  // through the shell has returned: opens a marker address of its own, waits
  // until it is logged and until no handler runs any more (handlers started
  // together may log in any order), and returns the other lines. So an
  // unexpected open shows here too.
  std::vector<std::string> Settle(DWORD timeoutMs = 10000) const {
    ::ShellExecuteA(nullptr, "open", kMarker, nullptr, nullptr, SW_SHOWNORMAL);
    const DWORD start = ::GetTickCount();
    auto marked = [this] {
      for (const std::string& line : Opened())
        if (line == kMarker) return true;
      return false;
    };
    while ((!marked() || HandlerRunning()) && ::GetTickCount() - start < timeoutMs) ::Sleep(20);
    std::vector<std::string> lines;
    bool markerSeen = false;
    for (const std::string& line : Opened()) {
      if (line == kMarker)
        markerSeen = true;
      else
        lines.push_back(line);
    }
    if (!markerSeen) lines.push_back("(the recorder's marker never arrived)");
    return lines;
  }

 private:
  // Whether a handler started by the shell is still running.
  static bool HandlerRunning() {
    HANDLE snapshot = ::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return false;
    PROCESSENTRY32 entry{};
    entry.dwSize = sizeof entry;
    bool running = false;
    for (BOOL more = ::Process32First(snapshot, &entry); more && !running; more = ::Process32Next(snapshot, &entry))
      running = ::lstrcmpiA(entry.szExeFile, "kelvadi_test_browser.exe") == 0;
    ::CloseHandle(snapshot);
    return running;
  }

  static constexpr const char* kSchemes[] = {"http", "https", "mailto"};
  static constexpr const char* kPageExtensions[] = {".html", ".htm"};
  static constexpr char kPageClass[] = "KelvadiTestPage";
  static constexpr char kMarker[] = "https://page-recorder.invalid/marker";

  TempFile log_{".pages.log"};
  ClassesRootEdit registry_;  // after the log: undone first
};
