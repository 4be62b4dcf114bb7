#include "app/register/ShellOpen.h"

#include <windows.h>
#include <shellapi.h>

#include <cstdint>

bool OpenInShell(const std::string& address) {
  const HINSTANCE result = ::ShellExecuteA(nullptr, "open", address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
  // Values up to 32 are error codes.
  return reinterpret_cast<intptr_t>(result) > 32;
}
