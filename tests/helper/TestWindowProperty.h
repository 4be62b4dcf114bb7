#pragma once
// The window property that marks kelvadi_test_window's main window, the one
// a test asked for by its arguments: a process also has top-level windows
// the system makes for it (a hidden "Default IME" window under Wine).
inline constexpr char kTestWindowProperty[] = "KelvadiTestWindow";
