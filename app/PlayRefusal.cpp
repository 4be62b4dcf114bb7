#include "app/PlayRefusal.h"

#include "app/StatusTexts.h"

void NoteRefusal(AppState& st, InputRefusal refusal, uint32_t now) {
  if (!RefusalStatusText(refusal)) {
    st.Refusal = InputRefusal::None;
    return;
  }
  if (st.Refusal == InputRefusal::None) st.RefusedSinceTick = now;
  st.Refusal = refusal;
}

std::string PlayStepStatus(const AppState& st, const std::string& stepText, uint32_t now) {
  if (st.Refusal == InputRefusal::None) return stepText;
  // Unsigned: the tick count may wrap meanwhile.
  if (now - st.RefusedSinceTick >= kRefusalStatusMs) return *RefusalStatusText(st.Refusal);
  return stepText == kPlaying ? kWaiting : stepText;
}
