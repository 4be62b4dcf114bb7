#pragma once
// Opens an address (a web page, a mailto: or a file) with the program the
// system has for it; returns without waiting for that program.
#include <string>

// True when the system started a program for it.
bool OpenInShell(const std::string& address);
