#pragma once
// The facts of a bug report that the library finds out for itself: the
// calling program's version and the game window's size.
#include <windows.h>

#include "app/register/BugReportMail.h"

// `context` may be null; so may `gameWindow`, or it may name a window that is gone.
BugReportFacts GatherReportFacts(const char* context, HWND gameWindow);
