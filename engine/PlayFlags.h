#pragma once
// The play flags: owned by the play loop, read by the engine and the input
// side. One instance for the process.

struct PlayFlags {
  bool AutoPlay = false;    // auto-play runs (also during one "Play Hint" move)
  bool SingleMove = false;  // a "Play Hint" move is being played
};

extern PlayFlags g_PlayFlags;

// Puts the flags back to their program-start values (for tests and tools).
void ResetPlayFlags();
