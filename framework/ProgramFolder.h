#pragma once
// Where the running program file lies (Windows).
#include <string>

// The full path of the running program file.
std::string GetProgramFilePath();

// The folder of the program file, without a trailing backslash.
std::string GetProgramFolder();
