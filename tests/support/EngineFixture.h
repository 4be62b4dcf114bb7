#pragma once
// Base fixture of the engine tests: every test starts from the program-start
// engine state and play flags, with helpers that set the tile sets directly.

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "engine/EngineState.h"
#include "engine/PlayFlags.h"
#include "engine/TileTracking.h"

class EngineFixture : public testing::Test {
 protected:
  void SetUp() override {
    ResetEngineState();
    ResetPlayFlags();
  }

  // UnseenTiles holds exactly these tile codes (in set order), the rest "..".
  static void SetUnseen(std::initializer_list<std::string_view> tiles) {
    g_EngineState.UnseenTiles = OnlyTiles(tiles);
  }
  // TilesLeft holds exactly these tile codes, the rest "..".
  static void SetTilesLeft(std::initializer_list<std::string_view> tiles) {
    g_EngineState.TilesLeft = OnlyTiles(tiles);
  }
  static int CountLive(const TileArray& set) {
    int n = 0;
    for (const std::string& t : set) n += IsLiveTile(t);
    return n;
  }

 private:
  static TileArray OnlyTiles(std::initializer_list<std::string_view> tiles) {
    TileArray set;
    for (std::string_view t : tiles)
      if (std::find(TileSet.begin(), TileSet.end(), t) == TileSet.end())
        ADD_FAILURE() << "not a tile code of the set: " << t;
    for (int i = 0; i < TILE_COUNT; ++i) {
      set[i] = std::string(NO_TILE);
      for (std::string_view t : tiles)
        if (t == TileSet[i]) set[i] = std::string(t);
    }
    return set;
  }
};
