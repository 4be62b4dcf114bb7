// The whole ticker against a local HTTP server: what the strip shows, when it
// goes, what is left on disk, and that stopping or failing never holds up the
// caller.
#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "framework/StatusBarTicker.h"
#include "framework/TickerDownload.h"
#include "tests/win/GdiObjectCount.h"
#include "tests/win/LocalHttpServer.h"
#include "tests/win/PumpUntil.h"
#include "tests/win/TickerRecords.h"
#include "tests/win/skin/PixelReading.h"

namespace {

constexpr UINT kPlaceId = 1010;
constexpr COLORREF kTextWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
const std::vector<std::string> kKeys = {"ALL", "DOMINO", "BOARD", "POGO"};

std::vector<std::string> FilesIn(const std::string& folder) {
  std::vector<std::string> names;
  WIN32_FIND_DATAA data;
  HANDLE find = FindFirstFileA((folder + "\\*").c_str(), &data);
  if (find == INVALID_HANDLE_VALUE) return names;
  do {
    const std::string name = data.cFileName;
    if (name != "." && name != "..") names.push_back(name);
  } while (FindNextFileA(find, &data));
  FindClose(find);
  return names;
}

LRESULT CALLBACK HostProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcA(wnd, msg, wParam, lParam);
}

// A stand-in for the main dialog: a visible window with the hidden placeholder
// control 1010; the temporary folder of this process points to a private
// folder; `served` is the web server's folder.
class TickerTest : public testing::Test {
 protected:
  void SetUp() override {
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    // A blank in the path, as in a checkout under "My Documents".
    root_ = std::string(temp) + "kelvadi ticker-" + std::to_string(GetCurrentProcessId());
    tmp_ = root_ + "\\tmp";
    served_ = root_ + "\\www";
    CreateDirectoryA(root_.c_str(), nullptr);
    CreateDirectoryA(tmp_.c_str(), nullptr);
    CreateDirectoryA(served_.c_str(), nullptr);
    CreateDirectoryA((served_ + "\\tickertext").c_str(), nullptr);
    for (const char* name : {"TMP", "TEMP"}) {
      char value[MAX_PATH] = {};
      GetEnvironmentVariableA(name, value, MAX_PATH);
      savedEnvironment_.emplace_back(name, value);
      SetEnvironmentVariableA(name, tmp_.c_str());
    }

    WNDCLASSA wc{};
    wc.lpfnWndProc = HostProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
    wc.lpszClassName = "KelvadiTickerHost";
    RegisterClassA(&wc);
    host_ = CreateWindowExA(0, "KelvadiTickerHost", "Ticker host", WS_POPUP | WS_VISIBLE, 300, 300, 360, 120,
                            nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    place_ = CreateWindowExA(0, "STATIC", "", WS_CHILD, 20, 70, 240, 22, host_,
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(kPlaceId)), GetModuleHandleA(nullptr),
                             nullptr);
    PumpUntil([&] { return IsWindowVisible(host_) != 0; }, 2000);
  }

  void TearDown() override {
    DestroyWindow(host_);
    for (const auto& [name, value] : savedEnvironment_)
      SetEnvironmentVariableA(name.c_str(), value.empty() ? nullptr : value.c_str());
    for (const std::string& name : FilesIn(served_ + "\\tickertext"))
      DeleteFileA((served_ + "\\tickertext\\" + name).c_str());
    for (const std::string& dir : {served_, tmp_})
      for (const std::string& name : FilesIn(dir)) DeleteFileA((dir + "\\" + name).c_str());
    RemoveDirectoryA((served_ + "\\tickertext").c_str());
    RemoveDirectoryA(served_.c_str());
    RemoveDirectoryA(tmp_.c_str());
    RemoveDirectoryA(root_.c_str());
  }

  void Serve(const std::string& file) {
    std::ofstream(served_ + "\\tickertext\\ticker.txt", std::ios::binary) << file;
  }

  HWND Strip() const { return FindWindowExA(host_, nullptr, "MyStatusBarClass", nullptr); }

  // The strip as it must look: the text in white on red, in the default font.
  std::vector<Rgb> Expected(const std::string& text) const {
    RECT r{};
    GetClientRect(place_, &r);
    HDC screen = GetDC(nullptr);
    HDC mem = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, r.right, r.bottom);
    HGDIOBJ old = SelectObject(mem, bitmap);
    HBRUSH red = CreateSolidBrush(kRed);
    FillRect(mem, &r, red);
    DeleteObject(red);
    SetBkMode(mem, TRANSPARENT);
    SetTextColor(mem, kTextWhite);
    DrawTextA(mem, text.c_str(), static_cast<int>(text.size()), &r, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    SelectObject(mem, old);
    DeleteDC(mem);
    ReleaseDC(nullptr, screen);
    const Canvas drawn = ReadBitmap(bitmap);
    DeleteObject(bitmap);
    return drawn.pixels;
  }

  bool StripShows(const std::string& text) {
    const std::vector<Rgb> expected = Expected(text);
    return PumpUntil([&] {
      HWND strip = Strip();
      return strip && IsWindowVisible(strip) && CaptureClient(strip).pixels == expected;
    }, 4000);
  }

  std::string root_, tmp_, served_;
  std::vector<std::pair<std::string, std::string>> savedEnvironment_;
  HWND host_ = nullptr;
  HWND place_ = nullptr;
};

TEST_F(TickerTest, ShowsTheRecordsForUsJoinedAndCloses) {
  // An ampersand is text like any other, not a mnemonic prefix.
  Serve(Record(2, "POGO", "Tom & Jerry") + Record(10, "CHESS", "Not for us") + Record(3, "ALL", "Second") +
        Record(10, "ALL", "Over", -86400, -3600));
  LocalHttpServer server(served_);
  ASSERT_NE(server.port(), 0);
  StatusBarTicker ticker;
  ticker.Init(host_, kPlaceId, server.url("/tickertext/ticker.txt"), kKeys, kTextWhite, kRed);
  ticker.StartTicker();

  EXPECT_TRUE(StripShows("Tom & Jerry ... Second"));
  HWND strip = Strip();
  ASSERT_NE(strip, nullptr);
  RECT stripRect{}, placeRect{};
  GetWindowRect(strip, &stripRect);
  GetWindowRect(place_, &placeRect);
  EXPECT_TRUE(EqualRect(&stripRect, &placeRect));
  EXPECT_TRUE(StripShows("Second"));
  EXPECT_TRUE(PumpUntil([&] { return !IsWindow(strip); }, 5000));

  EXPECT_TRUE(ticker.StopTicker(2000));
  EXPECT_EQ(ticker.LastError(), "");
  EXPECT_TRUE(FilesIn(tmp_).empty());
}

TEST_F(TickerTest, StoppingAShowingTickerClosesItsStripAtOnce) {
  Serve(Record(600, "DOMINO", "Here for ten minutes"));
  LocalHttpServer server(served_);
  auto ticker = std::make_unique<StatusBarTicker>();
  ticker->Init(host_, kPlaceId, server.url("/tickertext/ticker.txt"), kKeys, kTextWhite, kRed);
  ticker->StartTicker();
  ASSERT_TRUE(StripShows("Here for ten minutes"));

  EXPECT_TRUE(ticker->StopTicker(2000));
  EXPECT_EQ(Strip(), nullptr);
  ticker.reset();  // and the object goes with no thread left to read it
  EXPECT_TRUE(FilesIn(tmp_).empty());
}

TEST_F(TickerTest, StartingAgainAfterAStopShowsAgain) {
  Serve(Record(600, "POGO", "Back again"));
  LocalHttpServer server(served_);
  StatusBarTicker ticker;
  ticker.Init(host_, kPlaceId, server.url("/tickertext/ticker.txt"), kKeys, kTextWhite, kRed);
  ticker.StartTicker();
  ASSERT_TRUE(StripShows("Back again"));
  ASSERT_TRUE(ticker.StopTicker(2000));
  ASSERT_EQ(Strip(), nullptr);

  ticker.StartTicker();
  EXPECT_TRUE(StripShows("Back again"));
  EXPECT_TRUE(ticker.StopTicker(2000));
  EXPECT_EQ(ticker.LastError(), "");
}

TEST_F(TickerTest, ShowingAndStoppingAgainHoldsNoGdiObjects) {
  Serve(Record(600, "POGO", "Again and again"));
  LocalHttpServer server(served_);
  const auto showAndStop = [&] {
    StatusBarTicker ticker;
    ticker.Init(host_, kPlaceId, server.url("/tickertext/ticker.txt"), kKeys, kTextWhite, kRed);
    ticker.StartTicker();
    EXPECT_TRUE(StripShows("Again and again"));
    EXPECT_TRUE(ticker.StopTicker(2000));
  };
  showAndStop();  // the first run fills the system's caches
  const DWORD before = CountGdiObjects();
  for (int run = 0; run < 4; ++run) showAndStop();
  EXPECT_EQ(CountGdiObjects(), before) << "one object kept per run would add four";
}

TEST_F(TickerTest, ATextWiderThanTheStripScrolls) {
  const std::string text = "A long announcement that cannot fit into the narrow strip of the dialog at once";
  Serve(Record(600, "BOARD", text));
  LocalHttpServer server(served_);
  ASSERT_NE(server.port(), 0);
  StatusBarTicker ticker;
  ticker.Init(host_, kPlaceId, server.url("/tickertext/ticker.txt"), kKeys, kTextWhite, kRed);
  ticker.StartTicker();
  ASSERT_TRUE(PumpUntil([&] { return Strip() && IsWindowVisible(Strip()); }, 4000));

  // It moves on one character at every paint: several frames within a second.
  std::vector<std::vector<Rgb>> frames;
  PumpUntil([&] {
    const std::vector<Rgb> shot = CaptureClient(Strip()).pixels;
    if (frames.empty() || frames.back() != shot) frames.push_back(shot);
    return frames.size() >= 4;
  }, 3000);
  EXPECT_GE(frames.size(), 4u);
  EXPECT_NE(CaptureClient(Strip()).pixels, Expected(text));
  EXPECT_TRUE(ticker.StopTicker(2000));
}

struct QuietEnd {
  const char* name;
  const char* file;  // nullptr: the server has no ticker file (404)
  UINT controlId;
  const char* lastError;
};

TEST_F(TickerTest, NothingToShowEndsQuietlyWithoutAStrip) {
  const std::string expired = Record(10, "ALL", "Yesterday", -2 * 86400, -86400);
  const std::string huge = Record(600, "ALL", "Buried") + std::string(kMaxTickerFileBytes, '\n');
  const QuietEnd cases[] = {
      {"no file on the server", nullptr, kPlaceId, "Failed to download ticker file"},
      {"file without a complete record", "1/1/2020 1:00 AM\r\n1/2/2020 1:00 AM\r\n", kPlaceId,
       "Ticker file is empty"},
      {"no placeholder control", expired.c_str(), 4242, "Wrong resource ID or window handle"},
      {"no record valid now", expired.c_str(), kPlaceId, ""},
      {"file larger than any ticker file", huge.c_str(), kPlaceId, "Ticker file is too large"},
  };
  for (const QuietEnd& c : cases) {
    SCOPED_TRACE(c.name);
    DeleteFileA((served_ + "\\tickertext\\ticker.txt").c_str());
    if (c.file) Serve(c.file);
    LocalHttpServer server(served_);
    ASSERT_NE(server.port(), 0);
    StatusBarTicker ticker;
    ticker.Init(host_, c.controlId, server.url("/tickertext/ticker.txt"), kKeys, kTextWhite, kRed);
    ticker.StartTicker();
    bool everShown = false;
    // A strip made for nothing is never shown and goes at the first rebuild.
    PumpUntil([&] {
      HWND strip = Strip();
      everShown = everShown || (strip && IsWindowVisible(strip));
      return false;
    }, 1800);
    EXPECT_FALSE(everShown);
    EXPECT_EQ(Strip(), nullptr);
    EXPECT_TRUE(ticker.StopTicker(2000));
    EXPECT_EQ(ticker.LastError(), c.lastError);
    EXPECT_TRUE(FilesIn(tmp_).empty());
  }
}

// Servers that send without end, fast or slowly: the download stops at the
// size limit or the time limit, holds no more than a ticker file in memory and
// leaves nothing on disk.
TEST_F(TickerTest, ADownloadWithoutEndStopsAtItsLimits) {
  const struct {
    const char* mode;
    const char* error;
  } cases[] = {
      {"flood", "Ticker file is too large"},
      {"trickle", "Failed to download ticker file"},
  };
  constexpr DWORD kTimeLimitMs = 2000;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    LocalHttpServer server(served_, c.mode);
    ASSERT_NE(server.port(), 0);
    std::string text = "old", error;
    const DWORD start = GetTickCount();
    EXPECT_FALSE(DownloadTickerFile(server.url("/tickertext/ticker.txt"), text, error, kTimeLimitMs));
    // Generous: the point is that it ends, not how fast.
    EXPECT_LT(GetTickCount() - start, kTimeLimitMs + 8000);
    EXPECT_EQ(error, c.error);
    EXPECT_TRUE(text.empty());
    EXPECT_TRUE(FilesIn(tmp_).empty());
  }
}

class Winsock {
 public:
  Winsock() { WSAStartup(MAKEWORD(2, 2), &data_); }
  ~Winsock() { WSACleanup(); }

 private:
  WSADATA data_{};
};

// A socket on a free port of 127.0.0.1, listening or not.
SOCKET LocalSocket(bool listening, int& port) {
  SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  int len = sizeof addr;
  getsockname(s, reinterpret_cast<sockaddr*>(&addr), &len);
  port = ntohs(addr.sin_port);
  if (listening) listen(s, 1);
  return s;
}

TEST_F(TickerTest, ServerDownGivesNoStripAndLeavesNothing) {
  Winsock winsock;
  int port = 0;
  closesocket(LocalSocket(false, port));  // nobody listens there now
  StatusBarTicker ticker;
  ticker.Init(host_, kPlaceId, "http://127.0.0.1:" + std::to_string(port) + "/tickertext/ticker.txt", kKeys,
              kTextWhite, kRed);
  ticker.StartTicker();
  PumpUntil([] { return false; }, 500);
  EXPECT_TRUE(ticker.StopTicker(2000));
  EXPECT_EQ(ticker.LastError(), "Failed to download ticker file");
  EXPECT_EQ(Strip(), nullptr);
  EXPECT_TRUE(FilesIn(tmp_).empty());
}

TEST_F(TickerTest, AServerThatNeverAnswersHoldsUpNobody) {
  Winsock winsock;
  int port = 0;
  SOCKET listener = LocalSocket(true, port);
  SOCKET request = INVALID_SOCKET;
  {
    StatusBarTicker ticker;
    ticker.Init(host_, kPlaceId, "http://127.0.0.1:" + std::to_string(port) + "/tickertext/ticker.txt", kKeys,
                kTextWhite, kRed);
    ticker.StartTicker();
    // StartTicker has returned while the thread waits for the answer.
    fd_set ready;
    FD_ZERO(&ready);
    FD_SET(listener, &ready);
    timeval wait{5, 0};
    ASSERT_EQ(select(0, &ready, nullptr, nullptr, &wait), 1);
    request = accept(listener, nullptr, nullptr);
    EXPECT_EQ(Strip(), nullptr);
    EXPECT_FALSE(ticker.StopTicker(300));
  }  // destroyed mid-download: the wait is brief and the thread keeps what it uses
  closesocket(request);
  closesocket(listener);
  // The thread ends on its own once the connection drops, and cleans up.
  EXPECT_TRUE(PumpUntil([&] { return FilesIn(tmp_).empty(); }, 10000));
}

}  // namespace
