#pragma once
// Names of the mouse and key messages that test windows log.
#include <windows.h>

// The mouse messages of a client area and its frame; null for others.
inline const char* MouseMessageName(UINT msg) {
  switch (msg) {
    case WM_MOUSEMOVE: return "MOUSEMOVE";
    case WM_LBUTTONDOWN: return "LBUTTONDOWN";
    case WM_LBUTTONUP: return "LBUTTONUP";
    case WM_LBUTTONDBLCLK: return "LBUTTONDBLCLK";
    case WM_RBUTTONDOWN: return "RBUTTONDOWN";
    case WM_RBUTTONUP: return "RBUTTONUP";
    case WM_RBUTTONDBLCLK: return "RBUTTONDBLCLK";
    case WM_MBUTTONDOWN: return "MBUTTONDOWN";
    case WM_MBUTTONUP: return "MBUTTONUP";
    case WM_NCLBUTTONDOWN: return "NCLBUTTONDOWN";
    case WM_NCLBUTTONUP: return "NCLBUTTONUP";
    case WM_NCRBUTTONDOWN: return "NCRBUTTONDOWN";
    case WM_NCRBUTTONUP: return "NCRBUTTONUP";
    case WM_NCMBUTTONDOWN: return "NCMBUTTONDOWN";
    case WM_NCMBUTTONUP: return "NCMBUTTONUP";
    default: return nullptr;
  }
}

// The key messages; null for others.
inline const char* KeyMessageName(UINT msg) {
  switch (msg) {
    case WM_KEYDOWN: return "KEYDOWN";
    case WM_KEYUP: return "KEYUP";
    case WM_SYSKEYDOWN: return "SYSKEYDOWN";
    case WM_SYSKEYUP: return "SYSKEYUP";
    default: return nullptr;
  }
}
