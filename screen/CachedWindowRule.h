#pragma once
// Whether the game finder keeps the window it confirmed before: the pure
// decision, on facts read from the window. Portable; GameLocation.cpp reads
// the facts.

#include "screen/CoverRule.h"

// The cached game window is kept while it exists, is not the desktop and
// the user sees it (SeenByUser: shown, not minimised, not cloaked on
// another virtual desktop, not wholly see-through). A window nobody sees is
// dropped, so that the game counts as not found there: neither read, nor
// covered, nor raised.
bool KeepCachedGameWindow(bool exists, bool isDesktop, const StackedWindow& facts);
