#pragma once
// The number of kernel handles this process holds. Windows reports it
// through GetProcessHandleCount; Wine answers 0 there, so the count is taken
// from handle reuse instead: Wine's server gives a new handle the lowest free
// slot, so once the probes have filled every free slot below the highest live
// handle, the highest slot in use is the number of live handles plus a
// constant. (GDI handles are reused last-freed first, which this cannot count:
// GdiObjectCount.h asks every slot instead.)
#include <windows.h>

#include <algorithm>
#include <vector>

inline DWORD CountHandles() {
  DWORD reported = 0;
  if (GetProcessHandleCount(GetCurrentProcess(), &reported) && reported) return reported;
  constexpr int kProbes = 2000;
  std::vector<HANDLE> probes;
  probes.reserve(kProbes);
  DWORD highest = 0;
  for (int i = 0; i < kProbes; ++i) {
    HANDLE event = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    if (!event) break;
    probes.push_back(event);
    highest = std::max<DWORD>(highest, static_cast<DWORD>(reinterpret_cast<ULONG_PTR>(event) >> 2));
  }
  for (HANDLE event : probes) CloseHandle(event);
  return highest + 1 - static_cast<DWORD>(probes.size());
}
