#include "framework/Config.h"

#include <cstdio>
#include <vector>

#include "framework/FullPath.h"
#include "framework/ProgramFolder.h"
#include "framework/SettingKeys.h"

CConfig::CConfig() : CConfig(GetProgramFilePath()) {}

CConfig::CConfig(const std::string& programPath)
    : path(ReplaceFileName(programPath, INI_FILE_NAME)) {}

UINT CConfig::GetInt(const char* section, const char* key, int def) const {
  return GetPrivateProfileIntA(section, key, def, path.c_str());
}

std::string CConfig::GetString(const char* section, const char* key, const char* def) const {
  std::vector<char> buffer(32767);
  GetPrivateProfileStringA(section, key, def, buffer.data(), static_cast<DWORD>(buffer.size()),
                           path.c_str());
  return buffer.data();
}

BOOL CConfig::WriteString(const char* section, const char* key, const char* value) const {
  return WritePrivateProfileStringA(section, key, value, path.c_str());
}

void CConfig::WriteInt(const char* section, const char* key, int value) const {
  char text[16];
  std::snprintf(text, sizeof text, "%d", value);
  WriteString(section, key, text);
}
