#include "tools/probe/PanelReading.h"

#include <cstdint>
#include <string>
#include <vector>

#include "app/Statistics.h"
#include "framework/SkinText.h"
#include "tools/probe/PanelBounds.h"

namespace {

constexpr int kMaxDigits = 10;

// A 32-bit top-down picture with a memory DC to draw on it.
class Picture {
 public:
  Picture(LONG w, LONG h) : w_(w), h_(h) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = w;
    info.bmiHeader.biHeight = -h;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    dc_ = ::CreateCompatibleDC(nullptr);
    void* bits = nullptr;
    bitmap_ = ::CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    bits_ = static_cast<const uint32_t*>(bits);
    old_ = ::SelectObject(dc_, bitmap_);
  }
  ~Picture() {
    ::SelectObject(dc_, old_);
    ::DeleteObject(bitmap_);
    ::DeleteDC(dc_);
  }
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  bool ok() const { return bits_ != nullptr; }
  HDC dc() const { return dc_; }
  // 0x00RRGGBB, once GDI has finished drawing (GdiFlush).
  uint32_t At(LONG x, LONG y) const {
    return bits_[static_cast<size_t>(y) * static_cast<size_t>(w_) + static_cast<size_t>(x)] & 0xFFFFFF;
  }

 private:
  LONG w_, h_;
  HDC dc_;
  HBITMAP bitmap_;
  HGDIOBJ old_;
  const uint32_t* bits_ = nullptr;
};

class SlotReader {
 public:
  SlotReader(const Picture& client, const RECT& slot, HFONT font)
      : client_(client), slot_(slot), w_(slot.right - slot.left), h_(slot.bottom - slot.top), drawn_(w_, h_) {
    ::SelectObject(drawn_.dc(), font);
    ::SetBkMode(drawn_.dc(), TRANSPARENT);
    ::SetTextColor(drawn_.dc(), kSkinTextColour);
  }

  // The slot lies whole in the client's picture (SlotFits).
  std::optional<long long> Number(const std::string& label) {
    if (!drawn_.ok()) return std::nullopt;
    std::string text = label;
    int now = Mismatches(text);
    for (int i = 0; i < kMaxDigits; ++i) {
      int best = now;
      char bestDigit = 0;
      for (char d = '0'; d <= '9'; ++d) {
        const int m = Mismatches(text + d);
        if (m < best) best = m, bestDigit = d;
      }
      if (!bestDigit) break;
      text += bestDigit;
      now = best;
    }
    if (now != 0 || text.size() == label.size()) return std::nullopt;
    return std::stoll(text.substr(label.size()));
  }

 private:
  // Pixels fully inked by the text that are not white on the screen, and
  // pixels it leaves bare that are white there; the text's blended edges
  // depend on the skin beneath and are not judged.
  int Mismatches(const std::string& text) {
    RECT all{0, 0, w_, h_};
    ::FillRect(drawn_.dc(), &all, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
    ::DrawTextA(drawn_.dc(), text.c_str(), static_cast<int>(text.size()), &all, kSkinTextFormat);
    ::GdiFlush();
    int mismatches = 0;
    for (LONG y = 0; y < h_; ++y) {
      for (LONG x = 0; x < w_; ++x) {
        const uint32_t ink = drawn_.At(x, y);
        const bool white = client_.At(slot_.left + x, slot_.top + y) == 0xFFFFFF;
        if ((ink == 0xFFFFFF && !white) || (ink == 0 && white)) ++mismatches;
      }
    }
    return mismatches;
  }

  const Picture& client_;
  RECT slot_;
  LONG w_, h_;
  Picture drawn_;
};

}  // namespace

PanelReading ReadPanelCounts(HWND window) {
  if (!::IsWindowVisible(window) || ::IsIconic(window)) return {std::nullopt, "Kelvadi's window is hidden or minimised"};
  RECT client{};
  ::GetClientRect(window, &client);
  RECT slots[3];
  for (int i = 0; i < 3; ++i) {
    slots[i] = SkinTextRect(2 + i, client.right, client.bottom);
    if (!SlotFits({slots[i].left, slots[i].top, slots[i].right, slots[i].bottom}, client.right, client.bottom)) {
      return {std::nullopt, "Kelvadi's window is collapsed or too small to show its panel (client area " +
                                std::to_string(client.right) + " x " + std::to_string(client.bottom) + ")"};
    }
  }
  POINT corner{0, 0};
  ::ClientToScreen(window, &corner);
  Picture captured(client.right, client.bottom);
  if (!captured.ok()) return {std::nullopt, "no picture of Kelvadi's window could be made"};
  const HDC screen = ::GetDC(nullptr);
  ::BitBlt(captured.dc(), 0, 0, client.right, client.bottom, screen, corner.x, corner.y, SRCCOPY);
  ::ReleaseDC(nullptr, screen);
  ::GdiFlush();

  const LOGFONTA face = SkinTextFont(kSkinTextFace, kSkinTextPoints, FALSE, FALSE);
  const HFONT font = ::CreateFontIndirectA(&face);
  std::optional<long long> counts[3];
  for (int i = 0; i < 3; ++i) counts[i] = SlotReader(captured, slots[i], font).Number(kStatisticsLabels[i]);
  ::DeleteObject(font);
  for (int i = 0; i < 3; ++i) {
    if (!counts[i]) {
      return {std::nullopt, std::string("the panel's \"") + kStatisticsLabels[i] +
                                "\" does not read as its label and a number (covered or not painted)"};
    }
  }
  return {PanelCounts{*counts[0], *counts[1], *counts[2]}, ""};
}
