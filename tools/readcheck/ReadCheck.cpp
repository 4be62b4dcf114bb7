// kelvadi-readcheck --seed S --positions N [--dump DIR]
//
// Shows N positions of the simulated game generated from the seed, locates
// and reads each with the program's GameScreen, compares the reading with
// the simulator's truth and prints every mismatch. The last line is
// "read N positions: M exact"; the exit code is 0 only when all are exact.
// With --dump, each position's capture (as the location took it) and its
// truth are written into DIR.
// First: it brings winsock2.h before windows.h.
#include "tools/readcheck/GameReading.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "screen/CxImage.h"
#include "screen/ScreenState.h"
#include "tools/art/BmpFile.h"
#include "tools/game/Rng.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: kelvadi-readcheck --seed S --positions N [--dump DIR]\n");
  return 2;
}

// Any decimal integer, negative ones included, as 64 bits.
bool ParseSeed(const char* text, unsigned long long& seed) {
  const bool negative = *text == '-';
  const char* digits = negative ? text + 1 : text;
  if (!*digits || std::strlen(digits) > 20) return false;
  for (const char* p = digits; *p; ++p)
    if (*p < '0' || *p > '9') return false;
  errno = 0;
  const unsigned long long value = std::strtoull(digits, nullptr, 10);
  if (errno) return false;
  seed = negative ? 0 - value : value;
  return true;
}

// The capture the location took, as a 24-bit BMP.
bool WriteCapture(const std::string& path) {
  CxImage image;
  if (!image.CreateFromHBITMAP(ScreenState.CachedWindowBitmap)) return false;
  Canvas canvas(static_cast<int>(image.GetWidth()), static_cast<int>(image.GetHeight()));
  for (int y = 0; y < canvas.height; ++y)
    for (int x = 0; x < canvas.width; ++x) {
      const CxRgbQuad q = image.GetPixelColor(x, canvas.height - 1 - y);
      canvas.Set(x, y, static_cast<Rgb>(q.rgbRed) << 16 | q.rgbGreen << 8 | q.rgbBlue);
    }
  return WriteBmp(path, canvas);
}

bool WriteTruth(const std::string& path, const std::vector<std::string>& truth,
                const std::vector<std::string>& scene) {
  FILE* out = std::fopen(path.c_str(), "w");
  if (!out) return false;
  for (const std::string& line : truth) std::fprintf(out, "%s\n", line.c_str());
  for (const std::string& line : scene) std::fprintf(out, "scene %s\n", line.c_str());
  return std::fclose(out) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  unsigned long long seed = 0;
  long positions = -1;
  bool seedGiven = false;
  std::string dump;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--seed") && i + 1 < argc) {
      if (!ParseSeed(argv[++i], seed)) return Usage();
      seedGiven = true;
    } else if (!std::strcmp(argv[i], "--positions") && i + 1 < argc) {
      char* end = nullptr;
      positions = std::strtol(argv[++i], &end, 10);
      if (*end || positions < 0) return Usage();
    } else if (!std::strcmp(argv[i], "--dump") && i + 1 < argc) {
      dump = argv[++i];
    } else {
      return Usage();
    }
  }
  if (!seedGiven || positions < 0) return Usage();
  if (!dump.empty() && !CreateDirectoryA(dump.c_str(), nullptr) &&
      GetLastError() != ERROR_ALREADY_EXISTS) {
    std::fprintf(stderr, "kelvadi-readcheck: cannot make %s\n", dump.c_str());
    return 2;
  }

  GameSim sim;
  if (!sim.Ready() || !sim.Window()) {
    std::fprintf(stderr, "kelvadi-readcheck: the simulated game does not start\n");
    return 3;
  }
  sim.Ok("raise");
  GameScreen game;
  const auto started = std::chrono::steady_clock::now();
  long exact = 0;
  for (long i = 0; i < positions; ++i) {
    // One seed of the simulator's own range per position.
    const unsigned long positionSeed =
        static_cast<unsigned long>(game::Rng::Mix(seed, static_cast<uint64_t>(i)) & 0x7FFFFFFF);
    const GameSim::Reply loaded = sim.Send("position seed " + std::to_string(positionSeed));
    if (!loaded.ok) {
      std::printf("position %ld (seed %lu): the simulator refused it: %s\n", i, positionSeed,
                  loaded.error.c_str());
      continue;
    }
    const GameSim::Truth truth = sim.GetTruth();
    const std::string differences = ReadShownPosition(sim, game, truth);
    if (differences.empty())
      ++exact;
    else
      std::printf("position %ld (seed %lu):\n%s\n", i, positionSeed, differences.c_str());
    if (!dump.empty()) {
      const std::string base = dump + "\\position" + std::to_string(i);
      if (!WriteCapture(base + ".bmp") ||
          !WriteTruth(base + ".txt", sim.Send("truth").lines, sim.Send("scene").lines))
        std::fprintf(stderr, "kelvadi-readcheck: cannot write %s\n", base.c_str());
    }
    std::fflush(stdout);
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("%.1f s, %.0f ms a position\n", seconds,
              positions ? seconds * 1000 / static_cast<double>(positions) : 0.0);
  std::printf("read %ld positions: %ld exact\n", positions, exact);
  return exact == positions ? 0 : 1;
}
