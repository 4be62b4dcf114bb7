#pragma once
// The titles of the game's own dialog windows, and whether a window's title
// names one of them. Portable: the dialog tests and answers find the windows
// by these titles, and the cover rule leaves them out.

#include <string_view>

inline constexpr const char* kPlayAgainTitle = "Play Again?";
inline constexpr const char* kWaitingForPlayerTitle = "Waiting for Player";
inline constexpr const char* kJoiningPlayerTitle = "Joining Player";
inline constexpr const char* kMissingPlayerTitle = "Missing Player";
inline constexpr const char* kWarningTitle = "WARNING!";
inline constexpr const char* kExtendTurnTimeTitle = "Extend Turn Time";

inline constexpr const char* GAME_DIALOG_TITLES[] = {
    kPlayAgainTitle, kWaitingForPlayerTitle, kJoiningPlayerTitle,
    kMissingPlayerTitle, kWarningTitle, kExtendTurnTimeTitle,
};

// How much of a window's title the title searches read.
inline constexpr int TITLE_BUFFER_CHARS = 16768;

// Whether the title holds one of the dialogs' titles, in any case, as the
// dialogs are found.
bool IsGameDialogTitle(std::string_view title);
