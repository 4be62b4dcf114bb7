#include "app/register/BugReportWindow.h"

#include <memory>
#include <string>

#include "app/register/BugReportMail.h"
#include "app/register/ReportFacts.h"
#include "app/register/ShellOpen.h"
#include "framework/MakerSite.h"

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace {

enum : int { kNoteId = 100, kTextId = 101, kFactsId = 102 };

// The longest text the user can write: a mail program takes a mailto: of a
// few thousand characters at most.
constexpr int kMaxTextLength = 2000;

HINSTANCE ThisModule() { return reinterpret_cast<HINSTANCE>(&__ImageBase); }

const std::string& IntroText() {
  static const std::string text = std::string("Describe what went wrong and what you did just before. Send opens a mail "
                                              "to ") + kMakerSupportEmail +
                                  " in your mail program; nothing is sent until you send it there.";
  return text;
}

// The user's text as UTF-8, the encoding mailto: addresses carry.
std::string TextOf(HWND edit) {
  const int length = ::GetWindowTextLengthW(edit);
  std::wstring wide(static_cast<size_t>(length) + 1, L'\0');
  wide.resize(static_cast<size_t>(::GetWindowTextW(edit, wide.data(), length + 1)));
  if (wide.empty()) return {};
  const int bytes = ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0,
                                          nullptr, nullptr);
  std::string text(static_cast<size_t>(bytes), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), text.data(), bytes, nullptr,
                        nullptr);
  return text;
}

// The facts the window reports, kept with it from creation to destruction.
BugReportFacts* FactsOf(HWND window) {
  return reinterpret_cast<BugReportFacts*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
}

HWND AddControl(HWND parent, const char* cls, const char* text, DWORD style, int id, RECT r, int dpi) {
  auto scale = [dpi](LONG v) { return ::MulDiv(v, dpi, 96); };
  HWND control = ::CreateWindowExA(0, cls, text, WS_CHILD | WS_VISIBLE | style, scale(r.left), scale(r.top),
                                   scale(r.right - r.left), scale(r.bottom - r.top), parent,
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), ThisModule(), nullptr);
  ::SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(::GetStockObject(DEFAULT_GUI_FONT)), FALSE);
  return control;
}

int ScreenDpi() {
  HDC screen = ::GetDC(nullptr);
  const int dpi = ::GetDeviceCaps(screen, LOGPIXELSY);
  ::ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi : 96;
}

void CreateControls(HWND window, const BugReportFacts& facts) {
  const int dpi = ScreenDpi();
  AddControl(window, "STATIC", IntroText().c_str(), SS_LEFT | SS_NOPREFIX, kNoteId, {12, 8, 388, 62}, dpi);
  HWND text = AddControl(window, "EDIT", "",
                         WS_BORDER | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN,
                         kTextId, {12, 66, 388, 216}, dpi);
  ::SendMessageA(text, EM_LIMITTEXT, kMaxTextLength, 0);
  const std::string summary = "Also sent: Kelvadi " + ShownVersion(facts) + ", game window " +
                              (facts.gameWindow.empty() ? "none" : facts.gameWindow) + ".";
  AddControl(window, "STATIC", summary.c_str(), SS_LEFT | SS_NOPREFIX, kFactsId, {12, 224, 388, 244}, dpi);
  AddControl(window, "BUTTON", "Send", WS_TABSTOP | BS_DEFPUSHBUTTON, IDOK, {212, 254, 296, 280}, dpi);
  AddControl(window, "BUTTON", "Cancel", WS_TABSTOP | BS_PUSHBUTTON, IDCANCEL, {304, 254, 388, 280}, dpi);
  ::SetFocus(text);
}

// Opens the report in the mail program; the window closes only when one
// started, so a failure loses nothing the user wrote.
void Send(HWND window) {
  const BugReportMail mail = ComposeBugReport(TextOf(::GetDlgItem(window, kTextId)), *FactsOf(window));
  if (OpenInShell(MakeMailto(kMakerSupportEmail, mail))) {
    ::DestroyWindow(window);
    return;
  }
  const std::string failed = std::string("No mail program could be opened. Please copy your text into a mail to ") +
                             kMakerSupportEmail + ".";
  ::SetDlgItemTextA(window, kNoteId, failed.c_str());
}

LRESULT CALLBACK ReportWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE: {
      auto* facts = static_cast<BugReportFacts*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
      ::SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(facts));
      CreateControls(window, *facts);
      return 0;
    }
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK) Send(window);
      if (LOWORD(wParam) == IDCANCEL) ::DestroyWindow(window);
      return 0;
    case WM_NCDESTROY:
      delete FactsOf(window);
      ::SetWindowLongPtrA(window, GWLP_USERDATA, 0);
      break;
    default:
      break;
  }
  return ::DefWindowProcA(window, message, wParam, lParam);
}

bool RegisterReportClass() {
  WNDCLASSEXA cls{};
  cls.cbSize = sizeof cls;
  if (::GetClassInfoExA(ThisModule(), kBugReportClass, &cls)) return true;
  cls.lpfnWndProc = ReportWindowProc;
  cls.hInstance = ThisModule();
  cls.hCursor = ::LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  cls.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  cls.lpszClassName = kBugReportClass;
  return ::RegisterClassExA(&cls) != 0;
}

// The report window of this process that is already open, or null.
HWND OpenReportWindow() {
  HWND found = nullptr;
  while ((found = ::FindWindowExA(nullptr, found, kBugReportClass, kBugReportTitle)) != nullptr) {
    DWORD pid = 0;
    ::GetWindowThreadProcessId(found, &pid);
    if (pid == ::GetCurrentProcessId()) return found;
  }
  return nullptr;
}

}  // namespace

void OpenBugReportWindow(const char* context, HWND gameWindow) {
  if (HWND open = OpenReportWindow()) {
    if (::IsIconic(open)) ::ShowWindow(open, SW_RESTORE);
    ::SetForegroundWindow(open);
    return;
  }
  if (!RegisterReportClass()) return;

  const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
  const int dpi = ScreenDpi();
  RECT frame{0, 0, ::MulDiv(400, dpi, 96), ::MulDiv(292, dpi, 96)};
  ::AdjustWindowRectEx(&frame, style, FALSE, 0);
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  RECT work{};
  ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
  const int x = work.left + (work.right - work.left - width) / 2;
  const int y = work.top + (work.bottom - work.top - height) / 2;

  auto facts = std::make_unique<BugReportFacts>(GatherReportFacts(context, gameWindow));
  HWND window = ::CreateWindowExA(0, kBugReportClass, kBugReportTitle, style, x, y, width, height, nullptr,
                                  nullptr, ThisModule(), facts.get());
  if (!window) return;
  facts.release();  // the window owns them now and deletes them when it goes
  ::ShowWindow(window, SW_SHOWNORMAL);
  ::SetForegroundWindow(window);
}
