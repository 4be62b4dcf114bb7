#pragma once
// The number of GDI objects this process holds. Windows reports it through
// GetGuiResources; Wine answers 0 there, so the objects are counted in Wine's
// handle table instead: a handle whose high word is 0 names whatever object
// holds that table slot (Wine's gdi32 checks the high word only when it is
// set), so every slot is asked for its object type and the live ones are
// counted. Stock objects are counted too, which adds a constant.
// (Counting from the highest slot that new objects get is not exact: freed
// slots are handed out last-freed first, so an object made before another is
// freed can hold the highest slot and the count comes out one short.)
#include <windows.h>

inline DWORD CountGdiObjects() {
  if (const DWORD reported = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS)) return reported;
  constexpr ULONG_PTR kSlots = 0x10000;  // a handle's low word is its slot
  DWORD live = 0;
  for (ULONG_PTR slot = 1; slot < kSlots; ++slot)
    if (GetObjectType(reinterpret_cast<HGDIOBJ>(slot))) ++live;
  return live;
}
