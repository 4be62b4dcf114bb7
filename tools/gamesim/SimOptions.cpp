#include "tools/gamesim/SimOptions.h"

#include "tools/gamesim/WordNumbers.h"

namespace gamesim {

std::string ParseOptions(const std::vector<std::string>& words, SimOptions& o) {
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string& flag = words[i];
    // The integers that follow the flag.
    auto ints = [&](std::initializer_list<int*> out) {
      for (int* value : out) {
        if (++i >= words.size() || !ReadNumber(words[i], *value)) return false;
      }
      return true;
    };
    auto text = [&](std::string& out) {
      if (++i >= words.size()) return false;
      out = words[i];
      return true;
    };
    bool ok = false;
    if (flag == "--port-file") {
      ok = text(o.portFile);
    } else if (flag == "--rect") {
      ok = ints({&o.rect.x, &o.rect.y, &o.rect.width, &o.rect.height}) && o.rect.width > 0 && o.rect.height > 0;
    } else if (flag == "--anchor") {
      ok = o.anchorGiven = ints({&o.anchor.x, &o.anchor.y});
    } else if (flag == "--zoom") {
      ok = ints({&o.zoom}) && o.zoom >= 10 && o.zoom <= 500;
    } else if (flag == "--class") {
      ok = text(o.className) && !o.className.empty();
    } else if (flag == "--title") {
      ok = text(o.title);
    } else if (flag == "--lifetime") {
      ok = ints({&o.lifetimeSeconds}) && o.lifetimeSeconds > 0;
    } else if (flag == "--frameless") {
      ok = o.frameless = true;
    } else {
      return "unknown option '" + flag + "'";
    }
    if (!ok) return "bad value for " + flag;
  }
  if (o.portFile.empty()) return "--port-file is required";
  return "";
}

}  // namespace gamesim
