#pragma once
// Temporary files of the Windows tests: unique paths, BMP pictures for the
// test window, and the mouse log the test window writes.
#include <windows.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "screen/CxImage.h"

// A unique path in the temporary folder, deleted with the object.
class TempFile {
 public:
  explicit TempFile(const char* suffix) {
    static int counter = 0;
    char folder[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, folder);
    path_ = std::string(folder) + "kelvadi_" + std::to_string(GetCurrentProcessId()) + "_" +
            std::to_string(++counter) + suffix;
    DeleteFileA(path_.c_str());
  }
  ~TempFile() { DeleteFileA(path_.c_str()); }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// The test's working folder, where screenshots for people go.
inline std::string CurrentFolder() {
  char folder[MAX_PATH] = {};
  GetCurrentDirectoryA(MAX_PATH, folder);
  return folder;
}

// The file's bytes as they are (empty when it cannot be read).
inline std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Writes the image as a BMP file: the file header, then the image's block.
inline void WriteBmpFile(const std::string& path, const CxImage& image) {
  BITMAPFILEHEADER file{};
  file.bfType = 0x4D42;  // "BM"
  file.bfOffBits = static_cast<DWORD>(sizeof file + sizeof(BITMAPINFOHEADER) +
                                      image.GetNumColors() * sizeof(RGBQUAD));
  file.bfSize = static_cast<DWORD>(sizeof file + image.GetDIBSize());
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(&file), sizeof file);
  out.write(reinterpret_cast<const char*>(image.GetDIB()),
            static_cast<std::streamsize>(image.GetDIBSize()));
}

// One mouse message the test window logged, in client coordinates.
struct MouseLogLine {
  std::string message;
  int x = 0, y = 0;
  unsigned keys = 0;
};

inline std::vector<MouseLogLine> ReadMouseLog(const std::string& path) {
  std::vector<MouseLogLine> lines;
  std::ifstream in(path);
  MouseLogLine line;
  while (in >> line.message >> line.x >> line.y >> line.keys) lines.push_back(line);
  return lines;
}

// Polls the log until the predicate holds for its lines (or the timeout).
inline std::vector<MouseLogLine> WaitForMouseLog(
    const std::string& path, const std::function<bool(const std::vector<MouseLogLine>&)>& done,
    DWORD timeoutMs = 5000) {
  std::vector<MouseLogLine> lines;
  for (DWORD waited = 0; waited <= timeoutMs; waited += 20) {
    lines = ReadMouseLog(path);
    if (done(lines)) break;
    Sleep(20);
  }
  return lines;
}
