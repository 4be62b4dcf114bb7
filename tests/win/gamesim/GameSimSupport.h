#pragma once
// Helpers of the Windows tests of the simulated game: waits, the scene it
// holds, and what its window must show.
#include "tools/gamesim/GameSimClient.h"

#include <gtest/gtest.h>

#include <functional>

#include "screen/BitmapPrimitives.h"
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

// The client area, window-relative: its corners counted from the outer
// rectangle's top-left corner, as the anchor is.
inline RECT ClientInWindow(HWND window) {
  RECT r{};
  GetClientRect(window, &r);
  ClientRectToWindow(window, r);
  return r;
}

// The part of a canvas inside the rectangle.
inline Canvas Part(const Canvas& whole, const RECT& r) {
  Canvas part(r.right - r.left, r.bottom - r.top, 0);
  part.Paste(whole, -r.left, -r.top);
  return part;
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

// What the client area must show: the scene painted by the simulator's own
// painter at the truth's anchor, which is window-relative and so lies the
// client area's corner further from the page's corner, at the client area's
// size and the zoom.
inline Canvas Expected(GameSim& sim, HWND window, int zoom = 100) {
  const GameSim::Truth t = sim.GetTruth();
  const RECT c = ClientInWindow(window);
  return gamesim::RenderPage(c.right - c.left, c.bottom - c.top, SceneOf(sim),
                             {t.anchor.x - c.left, t.anchor.y - c.top}, zoom);
}

// Waits until the client area shows the picture (it paints after the reply).
inline bool Shows(HWND window, const Canvas& expected) {
  return WaitFor([&] { return CaptureClient(window).pixels == expected.pixels; });
}
