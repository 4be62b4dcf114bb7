#include "engine/EngineState.h"

EngineState g_EngineState;

void ResetEngineState() { g_EngineState = EngineState{}; }
