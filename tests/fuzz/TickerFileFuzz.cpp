// libFuzzer target: any bytes as a downloaded ticker file. The records found
// go on through the text builder and the scroller, as the ticker thread uses them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/TickerFile.h"
#include "framework/TickerText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<TickerRecord> records;
  ParseTickerFile(std::string_view(reinterpret_cast<const char*>(data), size), records);

  std::vector<std::string> keys = {"ALL", "POGO"};
  for (const TickerRecord& r : records) keys.push_back(r.key);
  std::string text;
  BuildTickerText(records, keys, 0, 1700000000, text);
  size_t scroll = size;
  for (size_t fit = 0; fit < 3 && !text.empty(); ++fit) TickerFrame(text, fit * text.size() / 2, scroll);
  return 0;
}
