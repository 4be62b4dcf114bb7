#pragma once
// A fixture around one simulated game window for a whole test suite: every
// test starts from the default window and scene, with the screen reader's,
// settings' and play flags' process-wide state reset.
// First: the simulator's client brings winsock2.h before windows.h.
#include "tools/readcheck/GameReading.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/PlayFlags.h"
#include "framework/Settings.h"
#include "screen/BitmapPrimitives.h"
#include "screen/CxImage.h"
#include "screen/ScreenState.h"
#include "tools/readcheck/SimLog.h"

class SimulatedGame : public testing::Test {
 protected:
  static constexpr RECT kWindow{40, 40, 40 + 1024, 40 + 768};

  static void SetUpTestSuite() { sim_ = new GameSim("--rect 40 40 1024 768"); }
  static void TearDownTestSuite() {
    delete sim_;
    sim_ = nullptr;
  }

  void SetUp() override {
    ASSERT_TRUE(sim_->Ready()) << "kelvadi-gamesim.exe does not answer";
    window_ = sim_->Window();
    ASSERT_NE(window_, nullptr);
    ResetScreenState();
    ResetSettings();
    ResetPlayFlags();
    ASSERT_TRUE(Send("restore"));
    ASSERT_TRUE(Send("show"));
    ASSERT_TRUE(Send("window 40 40 1024 768"));
    ASSERT_TRUE(Send("zoom 100"));
    ASSERT_TRUE(Send("position text"));
    ASSERT_TRUE(Send("log clear"));
    ASSERT_TRUE(Send("raise"));
  }
  void TearDown() override {
    ResetScreenState();
    ResetSettings();
    ResetPlayFlags();
  }

  // One command; a refusal fails the test.
  bool Send(const std::string& command) {
    const GameSim::Reply reply = sim_->Send(command);
    EXPECT_TRUE(reply.ok) << command << ": " << reply.error;
    return reply.ok;
  }
  GameSim& Sim() { return *sim_; }
  GameSim::Truth Truth() { return sim_->GetTruth(); }

  // The simulator's input log as events.
  std::vector<SimEvent> Log() { return ParseSimLog(Sim().Log()); }
  // The log once it holds an event of that kind (or after the timeout).
  std::vector<SimEvent> LogWith(const std::string& kind, DWORD timeoutMs = 3000) {
    std::vector<SimEvent> log;
    for (const DWORD start = GetTickCount(); GetTickCount() - start < timeoutMs; WaitPumping(30)) {
      log = Log();
      if (!EventsOf(log, kind).empty()) break;
    }
    return log;
  }

  // Waits until the simulator says the screen shows what it was told to
  // show, so that what a test reads is that.
  void Settle() { Send("painted"); }

  // The number of FindGame calls until the game is found (1-maxCalls), or 0.
  static int Locate(GameScreen& game, int maxCalls = 7) {
    for (int call = 1; call <= maxCalls; ++call)
      if (game.FindGame()) return call;
    return 0;
  }

  static inline GameSim* sim_ = nullptr;
  HWND window_ = nullptr;
};

// A hand of the scene: the tiles into slots 0, 1, 2 ... ("..": a gap), the
// rest empty; 36 characters.
inline std::string SceneHand(std::initializer_list<const char*> tiles) {
  std::string hand;
  for (const char* t : tiles) hand += t;
  hand.resize(2 * HAND_SLOT_COUNT, '.');
  return hand;
}
