#pragma once
// The main dialog run beside the simulated game, for the tests of the play
// loop against it.
// First: the simulator's client brings winsock2.h before windows.h.
#include "tools/gamesim/GameSimClient.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/win/app/MainDialogHarness.h"

// The simulated game beside the dialog: its window from (280, 20) to
// (1270, 720), the game area well inside it, the dialog below the tray's
// corner to its left, so that neither covers the other.
class SimulatorTest : public MainDialogTest {
 protected:
  static void SetUpTestSuite() { sim_ = new GameSim("--rect 280 20 990 700 --anchor 560 470"); }
  static void TearDownTestSuite() {
    delete sim_;
    sim_ = nullptr;
  }
  void SetUp() override {
    MainDialogTest::SetUp();
    ASSERT_TRUE(sim_->Ready()) << "kelvadi-gamesim.exe does not answer";
    for (const char* command : {"restore", "show", "zoom 100", "position text", "log clear"}) Send(command);
  }

  // The simulator's input log as it stands, for a failure's message.
  static std::string LogText() {
    std::string all;
    for (const std::string& line : sim_->Log()) all += line + "\n";
    return all;
  }

  bool Send(const std::string& command) {
    const GameSim::Reply reply = sim_->Send(command);
    EXPECT_TRUE(reply.ok) << command << ": " << reply.error;
    return reply.ok;
  }

  // Runs the dialog; the script starts once the watch reports `status`.
  void Run(const std::function<void(MainDialogHarness&)>& script, const char* status = "Monitoring game...") {
    MainDialogHarness dialog;
    dialog.placeAt = {20, 560};
    dialog.whileShown = [&](MainDialogHarness& d) {
      ASSERT_TRUE(PumpUntil([&] { return d.Text(0) == status; }, 10000))
          << "status: " << d.Text(0);
      script(d);
      if (g_PlayFlags.AutoPlay) d.Command(IDC_AUTOPLAY);
    };
    dialog.DoModal();
  }

  static inline GameSim* sim_ = nullptr;
};

