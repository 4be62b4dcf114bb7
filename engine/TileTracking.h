#pragma once
// The tile tracking operations that the main dialog runs on itself: at set-up
// and at a new hand (ResetTilesLeft, Engine::ResetGameMemory,
// ClearScoringHints, in that order) and for every tile it sees.

// Every TilesLeft entry := its tile code, in set order.
void ResetTilesLeft();
// The first TilesLeft entry written c0, c1 (in that order) becomes "..".
void RemoveFromTilesLeft(char c0, char c1);
// ScoringHints := "".
void ClearScoringHints();
