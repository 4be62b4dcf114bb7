#pragma once
// Synthesised mouse input, pumped waits and small point and window
// operations (Windows). Points given to a click are relative to the window's
// outer rectangle; they become screen points only when the pointer moves.
#include <windows.h>

// Moves the pointer to a screen point with one absolute SendInput move.
void MoveMouseAbs(int x, int y);
// One SendInput mouse event without movement carrying these button flags
// (MOUSE_LEFT_DOWN ... in InputMath.h).
void SendMouseButtons(DWORD flags);

// Clicks a button by role (0 primary, 1 secondary, 2 middle; the primary is
// the physical right button when the user swapped them) at a point of the
// window: pointer there, pre-delay, press held 8-15 ms, release; optionally a
// second click 10 ms later, and the pointer put back after the restore delay.
// False, with no input, when the window is not valid.
bool ClickAtEx(HWND window, POINT point, int button, bool restoreCursor, bool doubleClick,
               DWORD restoreDelay, DWORD preDelay);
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
// null for null.
HWND GetTopLevelWindow(HWND window);
// A point of the window's outer rectangle in screen coordinates.
POINT WindowToScreen(HWND window, POINT point);
