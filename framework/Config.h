#pragma once
// CConfig: the program's INI file ("Tavrix.ini" beside the program file),
// read and written through the Windows private-profile functions. Always a
// local object made for one load or one save.
#include <windows.h>

#include <string>

class CConfig {
 public:
  // The INI file beside the running program, whatever the current directory.
  CConfig();
  // The INI file beside the given program file.
  explicit CConfig(const std::string& programPath);
  virtual ~CConfig() = default;

  // The key's value as a decimal number (used as a signed int), or the
  // default when the file, the section or the key is missing.
  UINT GetInt(const char* section, const char* key, int def) const;
  // The key's value (at most 32766 characters), or the default.
  std::string GetString(const char* section, const char* key, const char* def) const;
  // Creates the file and the section when missing; nobody needs the result.
  BOOL WriteString(const char* section, const char* key, const char* value) const;
  void WriteInt(const char* section, const char* key, int value) const;

  const std::string& Path() const { return path; }

 private:
  // Held as a string rather than a fixed buffer, so that a program path near
  // the length limit cannot overflow when the file name is swapped.
  std::string path;
};
