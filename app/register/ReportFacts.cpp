#include "app/register/ReportFacts.h"

#include <string>
#include <vector>

#include "framework/ProgramFolder.h"

namespace {

// The file version of the running program from its version resource; empty
// when it has none.
std::string ProgramVersion() {
  const std::string path = GetProgramFilePath();
  DWORD ignored = 0;
  const DWORD size = ::GetFileVersionInfoSizeA(path.c_str(), &ignored);
  if (size == 0) return {};
  std::vector<char> block(size);
  if (!::GetFileVersionInfoA(path.c_str(), 0, size, block.data())) return {};
  VS_FIXEDFILEINFO* info = nullptr;
  UINT length = 0;
  if (!::VerQueryValueA(block.data(), "\\", reinterpret_cast<void**>(&info), &length) || !info ||
      length < sizeof(VS_FIXEDFILEINFO)) {
    return {};
  }
  return std::to_string(HIWORD(info->dwFileVersionMS)) + "." + std::to_string(LOWORD(info->dwFileVersionMS)) +
         "." + std::to_string(HIWORD(info->dwFileVersionLS)) + "." + std::to_string(LOWORD(info->dwFileVersionLS));
}

// "<width> x <height>" of the window's outer rectangle; empty when there is no such window.
std::string WindowSize(HWND window) {
  RECT rect{};
  if (!window || !::IsWindow(window) || !::GetWindowRect(window, &rect)) return {};
  return std::to_string(rect.right - rect.left) + " x " + std::to_string(rect.bottom - rect.top);
}

}  // namespace

BugReportFacts GatherReportFacts(const char* context, HWND gameWindow) {
  return {ProgramVersion(), WindowSize(gameWindow), context ? context : ""};
}
