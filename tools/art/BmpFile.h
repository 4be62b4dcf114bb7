#pragma once
// Writes pictures as Windows files: 24-bit BMP, and ICO with 24-bit images
// whose pure white pixels are transparent.
#include <string>
#include <vector>

#include "tools/art/Canvas.h"

bool WriteBmp(const std::string& path, const Canvas& canvas);
bool WriteIco(const std::string& path, const std::vector<Canvas>& sizes);
