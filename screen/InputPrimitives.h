#pragma once
// Synthesised mouse input, pumped waits and small point and window
// operations (Windows). Points given to a click are relative to the window's
// outer rectangle; they become screen points only when the pointer moves.
#include <windows.h>

#include <vector>

#include "screen/InputRefusal.h"

// Moves the pointer to a screen point with one absolute SendInput move, then
// waits until the pointer shows there (GetCursorPos), at most
// POINTER_ARRIVAL_LIMIT_MS: true once it does. A point off every screen is
// never reached (the system stops the pointer at the edge), nor is one the
// user's hand takes the pointer from meanwhile.
bool MoveMouseAbs(int x, int y);
inline constexpr DWORD POINTER_ARRIVAL_LIMIT_MS = 250;
// Releases buttons wherever the pointer is: one SendInput mouse event
// without movement carrying these release flags (MOUSE_LEFT_UP ... in
// InputMath.h), so that a button pressed through PressButtonsOn is never
// left held. Press flags are refused: false, nothing sent; a press goes
// only through the guard (PressButtonsOn).
bool ReleaseMouseButtons(DWORD flags);

// The top-level window under a screen point: the root of the window there
// (owners are not followed, so a window's own pop-ups count as other
// windows); null where there is none.
HWND TopLevelWindowAt(POINT screen);
// Whether input at every one of these screen points reaches the window and
// nothing else, and shows on the window what the user sees there: the window
// lies under each (WindowFromPoint), no window that the user can see lies
// over any of them (the cover rule, CoverRule.h), and no other window holds
// the mouse (a window of the foreground thread that holds it gets every
// mouse event, wherever the pointer is: a button keeps it for its hover
// look, for instance). Only a question: nothing is raised; the caller then
// sends nothing, and the play loop decides whether to raise the game.
// InputRefusalAt says why not (InputRefusal::None: clear); a window over a
// point is told as a cover before the window under it.
InputRefusal InputRefusalAt(HWND window, const std::vector<POINT>& screenPoints);
bool ClearForInput(HWND window, const std::vector<POINT>& screenPoints);
// Brings the window to the front: the foreground window, at the top of the
// others (the system lets another program's window come forward only when
// its own thread handles the request, so it may take a moment).
void RaiseWindow(HWND window);
// Presses (or clicks, with down and up flags) at the pointer's place, only
// when that place is clear for input to the window (ClearForInput), looked
// at right before the press; false, with nothing sent and the reason in
// `refused` when given, otherwise. The only way this program presses a
// mouse button.
bool PressButtonsOn(HWND window, DWORD flags, InputRefusal* refused = nullptr);

// Clicks a button by role (0 primary, 1 secondary, 2 middle; the primary is
// the physical right button when the user swapped them) at a point of the
// window: pointer there, pre-delay, press held 8-15 ms, release; optionally a
// second click 10 ms later, and the pointer put back after the restore delay.
// Each press is made only when the pointer's place is clear for input to
// the window then (PressButtonsOn), so that a window arriving during the
// pre-delay gets nothing. False when the window is not valid (no input at
// all) or a press was refused (the pointer is put back, no button sent);
// then `refused`, when given, says why.
bool ClickAtEx(HWND window, POINT point, int button, bool restoreCursor, bool doubleClick,
               DWORD restoreDelay, DWORD preDelay, InputRefusal* refused = nullptr);
bool ClickAt(HWND window, POINT point, int button, bool restoreCursor, DWORD restoreDelay,
             DWORD preDelay);

// Dispatches every message waiting for this thread.
void PumpMessages();
// Waits this long while pumping the thread's messages, so timers and
// commands run meanwhile.
void WaitPumping(DWORD milliseconds);

// Whether the user holds the button now: 0 the primary button, any other
// value the secondary one.
bool IsMouseButtonDown(int button);

bool PointEquals(POINT a, POINT b);
float PointDistance(POINT a, POINT b);

// The window's last ancestor below the desktop (itself when top-level);
// null for null. GetParent also climbs from an owned pop-up to its owner.
HWND GetTopLevelWindow(HWND window);
// A point of the window's outer rectangle in screen coordinates.
POINT WindowToScreen(HWND window, POINT point);
