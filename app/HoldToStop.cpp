#include "app/HoldToStop.h"

bool HeldStillLongEnough(AppState& st, bool held, CursorPoint cursor, float movedBy, uint32_t now) {
  if (!st.HoldSinceTickSet) {
    st.HoldSinceTick = now;
    st.HoldSinceTickSet = true;
  }
  if (!held) {
    st.HoldSinceTick = now;
    return false;
  }
  if (movedBy > kHoldMoveLimit) {
    st.HoldLastCursor = cursor;
    st.HoldSinceTick = now;
  }
  // Unsigned: the tick count may wrap meanwhile.
  return now - st.HoldSinceTick >= kHoldToStopMs;
}
