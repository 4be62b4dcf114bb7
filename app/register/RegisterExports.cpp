// The library's five calls.
#include "app/register/Register.h"

#include <string>

#include "app/register/BugReportWindow.h"
#include "app/register/ShellOpen.h"
#include "framework/FullPath.h"
#include "framework/MakerSite.h"
#include "framework/ProgramFolder.h"

namespace {

// The instructions page, shipped beside the program.
constexpr char kInstructionsPage[] = "Instructions.html";

void OpenMakerPage(const char* path) { OpenInShell(std::string(kMakerHost) + path); }

}  // namespace

void WINAPI RequestAFeature() { OpenMakerPage("/request-a-feature.php"); }

void WINAPI ReferAMorrit() { OpenMakerPage("/refer-a-friend.php"); }

void WINAPI HelpFile() { OpenInShell(MakeFullPath(GetProgramFolder(), kInstructionsPage)); }

void WINAPI Forum() { OpenInShell(kMakerHost); }

void WINAPI BugReport(const char* context, HWND gameWindow) { OpenBugReportWindow(context, gameWindow); }
