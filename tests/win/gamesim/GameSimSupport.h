#pragma once
// Helpers of the Windows tests of the simulated game: waits, the scene it
// holds, and what its window must show.
#include "tools/gamesim/GameSimClient.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/win/skin/PixelReading.h"
#include "tools/gamesim/SceneRenderer.h"

inline bool WaitFor(const std::function<bool()>& done, DWORD timeoutMs = 5000) {
  for (DWORD waited = 0;; waited += 20) {
    if (done()) return true;
    if (waited >= timeoutMs) return false;
    Sleep(20);
  }
}

inline RECT Outer(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  return r;
}

// The scene the simulator holds now.
inline gamesim::Scene SceneOf(GameSim& sim) {
  gamesim::Scene scene;
  const GameSim::Reply reply = sim.Send("scene");
  EXPECT_TRUE(reply.ok && reply.lines.size() == 1);
  if (!reply.lines.empty()) {
    EXPECT_EQ(gamesim::ApplyKeys(scene, reply.lines[0]), "");
  }
  return scene;
}

// What the window must show: the scene painted by the simulator's own
// painter at the truth's anchor, window size and zoom.
inline Canvas Expected(GameSim& sim, int zoom = 100) {
  const GameSim::Truth t = sim.GetTruth();
  return gamesim::RenderWindow(t.window.right - t.window.left, t.window.bottom - t.window.top, SceneOf(sim),
                               {t.anchor.x, t.anchor.y}, zoom);
}

// Waits until the window shows the picture (it paints after the reply).
inline bool Shows(HWND window, const Canvas& expected) {
  return WaitFor([&] { return CaptureScreen(Outer(window)).pixels == expected.pixels; });
}

