#include "engine/PlayFlags.h"

PlayFlags g_PlayFlags;

void ResetPlayFlags() { g_PlayFlags = PlayFlags{}; }
