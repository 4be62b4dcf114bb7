#pragma once
// Whether a text slot of the panel lies whole in the captured client area, so
// that reading it stays inside the picture: a collapsed or shrunk window puts
// the slots above its top or past its left edge. Portable.

struct SlotBounds {
  long left = 0, top = 0, right = 0, bottom = 0;
};

// True when the slot holds at least one pixel and lies whole in a picture of
// w x h pixels.
constexpr bool SlotFits(const SlotBounds& slot, long w, long h) {
  return 0 <= slot.left && slot.left < slot.right && slot.right <= w && 0 <= slot.top && slot.top < slot.bottom &&
         slot.bottom <= h;
}
