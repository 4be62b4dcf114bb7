#pragma once
// A dialog's command handlers as a table of (control or menu id,
// notification code, member function), checked in order by OnCommand:
//
//   static constexpr CommandEntry<MyDlg> kCommands[] = {{1006, BN_CLICKED, &MyDlg::OnCollapse}};
//   BOOL OnCommand(WPARAM w, LPARAM l) override {
//     return DispatchCommand(*this, kCommands, w) || CDialog::OnCommand(w, l);
//   }
#include <windows.h>

#include <cstddef>

template <class T>
struct CommandEntry {
  UINT id;
  UINT code;  // BN_CLICKED (0) also stands for menu commands
  void (T::*handler)();
};

template <class T, std::size_t N>
bool DispatchCommand(T& target, const CommandEntry<T> (&table)[N], WPARAM wParam) {
  for (const CommandEntry<T>& entry : table) {
    if (entry.id == LOWORD(wParam) && entry.code == HIWORD(wParam)) {
      (target.*entry.handler)();
      return true;
    }
  }
  return false;
}
