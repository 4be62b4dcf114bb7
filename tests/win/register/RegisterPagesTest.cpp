// Register.dll as the program imports it: exactly its five plain export
// names, and the pages its calls open (caught by the page recorder instead of
// a browser).
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/register/Register.h"
#include "framework/MakerSite.h"
#include "framework/ProgramFolder.h"
#include "tests/win/PageRecorder.h"
#include "tests/win/WinTestFiles.h"

namespace {

// The names in the module's export table, sorted; the count of exported
// functions (named or not) in `functions`.
std::vector<std::string> ExportedNames(HMODULE module, DWORD& functions) {
  const auto* base = reinterpret_cast<const BYTE*>(module);
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& entry = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
  functions = 0;
  if (entry.Size == 0) return {};
  const auto* table = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(base + entry.VirtualAddress);
  const auto* names = reinterpret_cast<const DWORD*>(base + table->AddressOfNames);
  std::vector<std::string> result;
  for (DWORD i = 0; i < table->NumberOfNames; ++i) result.emplace_back(reinterpret_cast<const char*>(base + names[i]));
  std::sort(result.begin(), result.end());
  functions = table->NumberOfFunctions;
  return result;
}

TEST(RegisterLibrary, ExportsExactlyItsFiveCallsByPlainName) {
  const HMODULE library = ::GetModuleHandleA("Register.dll");
  ASSERT_NE(library, nullptr);
  DWORD functions = 0;
  EXPECT_EQ(ExportedNames(library, functions),
            (std::vector<std::string>{"BugReport", "Forum", "HelpFile", "ReferAMorrit", "RequestAFeature"}));
  EXPECT_EQ(functions, 5u);
}

TEST(RegisterLibrary, EachPageCallOpensItsAddress) {
  const std::string host = kMakerHost;
  ASSERT_EQ(host.rfind("https://", 0), 0u) << host;
  struct Case {
    const char* call;
    void(WINAPI* open)();
    std::string address;
  };
  const Case cases[] = {
      {"RequestAFeature", RequestAFeature, host + "/request-a-feature.php"},
      {"ReferAMorrit", ReferAMorrit, host + "/refer-a-friend.php"},
      {"Forum", Forum, host},
      {"HelpFile", HelpFile, GetProgramFolder() + "\\Instructions.html"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    PageRecorder recorder;
    c.open();
    EXPECT_EQ(recorder.Settle(), std::vector<std::string>{c.address});
  }
}

TEST(RegisterLibrary, InstructionsPageLiesBesideTheProgramWithTheMakersAddresses) {
  const std::string page = ReadFileBytes(GetProgramFolder() + "\\Instructions.html");
  ASSERT_FALSE(page.empty());
  EXPECT_EQ(page.find("@KELVADI_"), std::string::npos);
  for (const char* text : {kMakerHost, kMakerSupportEmail, "AutoPlay", "Show Hint", "Play Hint", "Collapse",
                           "Minimize to tray", "100%", "</html>"}) {
    EXPECT_NE(page.find(text), std::string::npos) << text;
  }
}

}  // namespace
