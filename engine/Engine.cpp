#include "engine/Engine.h"

#include <cstdlib>
#include <ctime>

Engine::Engine() { std::srand(static_cast<unsigned>(std::time(nullptr))); }

Engine::~Engine() = default;
