#pragma once
// Counts fives (a reply making exactly 5 scores) for the life of the object
// and puts the caller's setting back after it (internal header).

#include "engine/EngineState.h"

class CountFivesScope {
 public:
  CountFivesScope() : saved_(g_EngineState.CountFives) { g_EngineState.CountFives = true; }
  ~CountFivesScope() { g_EngineState.CountFives = saved_; }
  CountFivesScope(const CountFivesScope&) = delete;
  CountFivesScope& operator=(const CountFivesScope&) = delete;

 private:
  bool saved_;
};
