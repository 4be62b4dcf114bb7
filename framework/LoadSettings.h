#pragma once
// Fills the setting globals from the INI file beside the program; a missing
// file, section or key gives the default. Never writes the file.
void LoadSettings();
