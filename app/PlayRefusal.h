#pragma once
// A play that the input guard keeps back says why: once every play step's
// move has been kept back for kRefusalStatusMs, the status names the
// reason; before that it says "Waiting..." where it would say "Playing...",
// since nothing is played. Auto-play goes on all the while and plays again
// by itself once the reason is gone. Timed by the tick count. Portable.
#include <cstdint>
#include <string>

#include "app/AppState.h"
#include "screen/InputRefusal.h"

// A step kept back alone (the user's hand on the mouse for a moment, a
// button's hover look holding the mouse) names nothing: the time counts
// from it. Named from a later step, 2 s or more after it: at every play
// speed (a step every 700 to 2500 ms and a little more) that step comes
// before the game out of the front is brought back after 5 s, which
// itself ends a refusal whose reason was another window in front.
inline constexpr uint32_t kRefusalStatusMs = 2000;

// A play step's outcome: why the guard kept its move back, None when it did
// not (the move was played, there was nothing to play, or it stopped for
// another reason). Only a reason with a status of its own
// (RefusalStatusText) counts; a cover has its own status, a lost window
// ends auto-play.
void NoteRefusal(AppState& st, InputRefusal refusal, uint32_t now);

// What a play step shows, given its own text.
std::string PlayStepStatus(const AppState& st, const std::string& stepText, uint32_t now);
