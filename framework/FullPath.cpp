#include "framework/FullPath.h"

#include <string_view>

namespace {

struct PathParts {
  std::string drive, dir, fname, ext;
};

// Splits a path into drive ("C:"), directory (up to and including the last
// separator), file name (up to the last dot) and extension (the dot on).
PathParts SplitPath(std::string_view path) {
  PathParts parts;
  if (path.size() >= 2 && path[1] == ':') {
    parts.drive = path.substr(0, 2);
    path.remove_prefix(2);
  }
  const size_t lastSep = path.find_last_of("\\/");
  if (lastSep != std::string_view::npos) {
    parts.dir = path.substr(0, lastSep + 1);
    path.remove_prefix(lastSep + 1);
  }
  const size_t dot = path.rfind('.');
  parts.fname = path.substr(0, dot);
  if (dot != std::string_view::npos) parts.ext = path.substr(dot);
  return parts;
}

std::string JoinPath(const PathParts& parts) {
  std::string path = parts.drive + parts.dir;
  if (!parts.dir.empty() && parts.dir.back() != '\\' && parts.dir.back() != '/') path += '\\';
  path += parts.fname;
  if (!parts.ext.empty() && parts.ext.front() != '.') path += '.';
  return path + parts.ext;
}

// Makes every separator a single backslash. A leading pair stays: it opens a
// network path (\\server\share) that one backslash would turn into a
// folder of the current drive.
void NormaliseSeparators(std::string& folder) {
  for (char& c : folder)
    if (c == '/') c = '\\';
  const size_t keep = folder.compare(0, 2, "\\\\") == 0 ? 2 : 0;
  std::string out = folder.substr(0, keep);
  for (size_t i = keep; i < folder.size(); ++i)
    if (folder[i] != '\\' || out.empty() || out.back() != '\\') out += folder[i];
  folder = std::move(out);
}

// \\server\share\... (or with slashes): already absolute, as Browse may return it.
bool IsNetworkName(std::string_view name) {
  return name.size() >= 2 && (name[0] == '\\' || name[0] == '/') && (name[1] == '\\' || name[1] == '/');
}

}  // namespace

std::string MakeFullPath(std::string folder, const char* name) {
  PathParts file = SplitPath(name);
  if (!file.drive.empty() || IsNetworkName(name)) return name;
  folder += '\\';
  NormaliseSeparators(folder);
  PathParts base = SplitPath(folder);
  file.drive = base.drive;
  file.dir = base.dir + file.dir;
  return JoinPath(file);
}

std::string FolderOfPath(const std::string& path) {
  const size_t slash = path.rfind('\\');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string ReplaceFileName(const std::string& path, const char* name) {
  const size_t slash = path.rfind('\\');
  return (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + name;
}
