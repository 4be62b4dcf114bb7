#pragma once
// The status line (text slot 0) of the watch and play steps. Portable.
#include <optional>
#include <string>

#include "screen/CoverRule.h"
#include "screen/InputRefusal.h"
#include "screen/ScreenString.h"

inline constexpr char kGameNotFound[] = "Game Not Found";
inline constexpr char kSearchingGameArea[] = "Searching for game area";
inline constexpr char kSearchingWhileZoomReset[] = "searching for game area";
inline constexpr char kMonitoringGame[] = "Monitoring game...";
inline constexpr char kWaiting[] = "Waiting...";
inline constexpr char kPlaying[] = "Playing...";
inline constexpr char kUseDefaultStyle[] = "Use default domino style";
// The texts added to those above are no wider in the status slot than the
// widest of them, kUseDefaultStyle: the slot shows no more.
// While a window covers the game: another program's, or Kelvadi's own.
inline constexpr char kGameCovered[] = "Game covered";
inline constexpr char kKelvadiOverGame[] = "Kelvadi is over the game";
// While the input guard keeps every move back (PlayRefusal.h), by why.
inline constexpr char kWindowInTheWay[] = "A window is in the way";
inline constexpr char kMouseHeldElsewhere[] = "Mouse held elsewhere";
inline constexpr char kPointerNotOnTarget[] = "Pointer not on target";

// Every text the status slot can show.
inline constexpr const char* kStatusTexts[] = {
    kGameNotFound,   kSearchingGameArea, kSearchingWhileZoomReset, kMonitoringGame,
    kWaiting,        kPlaying,           kUseDefaultStyle,         kGameCovered,
    kKelvadiOverGame, kWindowInTheWay,   kMouseHeldElsewhere,      kPointerNotOnTarget,
};

// The hand places read as tiles agree with the hand tiles the game shows
// (handTiles): some are shown and there are as many, or one more.
bool HandReadMatches(const ScreenString& s, int handTiles);

// A play step's status.
std::string PlayStatusText(const ScreenString& s, int handTiles);
// A watch step's status; none before the watch step's first reading.
std::optional<std::string> MonitorStatusText(const ScreenString& s, int handTiles);
// What a step shows while its reading was covered; none when it was not.
std::optional<std::string> CoveredStatusText(CoverKind cover);
// What a play shows while the input guard keeps it back for this reason;
// none for a cover (its own text says it) or a window that is gone.
std::optional<std::string> RefusalStatusText(InputRefusal refusal);
// A watch tick without the game: what to show, if anything.
std::optional<std::string> NoGameStatusText(bool hasWindow, bool isFound, bool zoomResetPending);
