#pragma once
// The number of GDI objects this process holds. Windows reports it through
// GetGuiResources; Wine answers 0 there, so the count is taken from handle
// reuse instead: freed handle slots are handed out again before new ones, so
// after many objects are made at once the highest slot index (the low word
// of a handle) is the number of live objects plus a constant.
#include <windows.h>

#include <algorithm>
#include <vector>

inline DWORD CountGdiObjects() {
  if (const DWORD reported = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS)) return reported;
  constexpr int kProbes = 3000;
  std::vector<HPEN> probes;
  probes.reserve(kProbes);
  DWORD highest = 0;
  for (int i = 0; i < kProbes; ++i) {
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(i & 0xFF, 0, 0));
    if (!pen) break;
    probes.push_back(pen);
    highest = std::max<DWORD>(highest, LOWORD(reinterpret_cast<ULONG_PTR>(pen)));
  }
  for (HPEN pen : probes) DeleteObject(pen);
  return highest + 1 - static_cast<DWORD>(probes.size());
}
