#pragma once
// Path logic for the files beside the program, on Windows path strings
// (drive letters, backslashes). Portable: pure string work.

#include <string>

// The full path of a file named relative to a folder: the folder's slashes
// become backslashes and doubled backslashes single ones, then the name's
// directory is appended. A name that is already absolute (with a drive, or a
// network name starting with two backslashes or slashes) comes back unchanged.
std::string MakeFullPath(std::string folder, const char* name);

// The path cut before its last backslash (no trailing backslash); empty when
// it holds none.
std::string FolderOfPath(const std::string& path);

// The path with everything after its last backslash replaced by the name;
// just the name when the path holds no backslash.
std::string ReplaceFileName(const std::string& path, const char* name);
