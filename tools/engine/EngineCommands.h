#pragma once
// The line protocol of kelvadi-engine: one command per line, the engine's
// memory kept across lines. Every line gets its answer from HandleLine; a
// line that is not a valid command answers "error ..." and changes nothing.

#include <string>
#include <string_view>

#include "engine/Engine.h"

class EngineSession {
 public:
  // The answer to one line (without its '\n'): zero or more lines, each
  // ending in '\n'.
  std::string HandleLine(std::string_view line);

 private:
  Engine engine_;
};

// The state line printed after every decision.
std::string FormatEngineState();
