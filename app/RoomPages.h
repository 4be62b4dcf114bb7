#pragma once
// The game site's six room pages. Portable.
#include <string>

// The room's page on the game site: <site>/games/superdominoes?tab=<room>.
std::string RoomPageUrl(const char* room);
