#include "framework/ProgramFolder.h"

#include <windows.h>

#include "framework/FullPath.h"

std::string GetProgramFilePath() {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  return path;
}

std::string GetProgramFolder() { return FolderOfPath(GetProgramFilePath()); }
