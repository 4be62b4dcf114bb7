#include "app/RoomPages.h"

#include "app/GameSite.h"

std::string RoomPageUrl(const char* room) {
  return std::string(kGameSite) + "/games/superdominoes?tab=" + room;
}
