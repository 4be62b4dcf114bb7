#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/TickerFile.h"
#include "framework/TickerText.h"

namespace {

std::tm Local(int year, int mon, int mday, int hour, int min) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = mon - 1;
  t.tm_mday = mday;
  t.tm_hour = hour;
  t.tm_min = min;
  return t;
}

// The same conversion the ticker makes, so the tests hold in every time zone.
std::time_t At(int year, int mon, int mday, int hour, int min, int sec = 0) {
  std::tm t = Local(year, mon, mday, hour, min);
  t.tm_sec = sec;
  return std::mktime(&t);
}

TickerRecord Record(const char* key, const char* text, int seconds) {
  TickerRecord r;
  r.start = Local(2024, 3, 10, 9, 0);
  r.end = Local(2024, 3, 10, 17, 0);
  r.seconds = seconds;
  r.key = key;
  r.text = text;
  return r;
}

const std::vector<std::string> kKeys = {"ALL", "DOMINO", "BOARD", "POGO"};

std::string Build(const std::vector<TickerRecord>& records, int elapsed, std::time_t now) {
  std::string out;
  BuildTickerText(records, kKeys, elapsed, now, out);
  return out;
}

TEST(BuildTickerText, KeysMustMatchExactly) {
  const std::vector<TickerRecord> records = {Record("POGO", "one", 10), Record("CHESS", "two", 10),
                                             Record("pogo", "three", 10), Record("POGO ", "four", 10),
                                             Record("ALL", "five", 10)};
  EXPECT_EQ(Build(records, 0, At(2024, 3, 10, 12, 0)), "one ... five");
}

TEST(BuildTickerText, StartAndEndAreInclusive) {
  const std::vector<TickerRecord> records = {Record("ALL", "x", 10)};
  const std::pair<std::time_t, const char*> rows[] = {
      {At(2024, 3, 10, 8, 59, 59), ""}, {At(2024, 3, 10, 9, 0), "x"},
      {At(2024, 3, 10, 17, 0), "x"},    {At(2024, 3, 10, 17, 0, 1), ""},
      {At(2024, 3, 11, 12, 0), ""},
  };
  for (const auto& [now, text] : rows) EXPECT_EQ(Build(records, 0, now), text) << now;
}

TEST(BuildTickerText, SecondsCountFromCreation) {
  const std::vector<TickerRecord> records = {Record("ALL", "short", 5), Record("POGO", "long", 20),
                                             Record("ALL", "never", 0), Record("ALL", "gone", -4)};
  const std::time_t now = At(2024, 3, 10, 12, 0);
  const std::pair<int, const char*> rows[] = {
      {0, "short ... long"}, {4, "short ... long"}, {5, "long"}, {19, "long"}, {20, ""}};
  for (const auto& [elapsed, text] : rows) EXPECT_EQ(Build(records, elapsed, now), text) << elapsed;
}

TEST(BuildTickerText, AppendsToWhatIsThere) {
  std::string out = "old";
  BuildTickerText({Record("ALL", "a", 5), Record("ALL", "b", 5)}, kKeys, 0, At(2024, 3, 10, 12, 0), out);
  EXPECT_EQ(out, "olda ... b");
}

TEST(BuildTickerText, NoonAndMidnightFromTheFile) {
  std::vector<TickerRecord> records;
  ASSERT_TRUE(ParseTickerFile("3/10/2024 12:15 PM\n3/10/2024 12:45 PM\n9\nALL\nlunch\n"
                              "3/10/2024 12:00 AM\n3/10/2024 12:30 AM\n9\nALL\nnight\n",
                              records));
  EXPECT_EQ(Build(records, 0, At(2024, 3, 10, 12, 30)), "lunch");
  EXPECT_EQ(Build(records, 0, At(2024, 3, 10, 0, 10)), "night");
  EXPECT_EQ(Build(records, 0, At(2024, 3, 11, 0, 30)), "");
}

TEST(TickerFrame, FittingTextStandsStill) {
  size_t scroll = 3;
  EXPECT_EQ(TickerFrame("short", 5, scroll), "short");
  EXPECT_EQ(TickerFrame("short", 9, scroll), "short");
  EXPECT_EQ(scroll, 3u);
}

TEST(TickerFrame, LongTextMovesOneCharacterPerPaintAndWraps) {
  const std::string text = "ABCDEFGH";
  size_t scroll = 0;
  std::vector<std::string> frames;
  for (int i = 0; i < 9; ++i) frames.push_back(TickerFrame(text, 4, scroll));
  const std::vector<std::string> expected = {
      "ABCDEFGH", "BCDEFGH", "CDEFGH", "DEFGH", "EFGH",
      "FGH ... ABCDEFGH", "GH ... ABCDEFGH", "H ... ABCDEFGH", "ABCDEFGH"};
  EXPECT_EQ(frames, expected);
  EXPECT_EQ(scroll, 1u);
}

TEST(TickerFrame, ShorterTextRestartsAtItsBeginning) {
  size_t scroll = 7;
  EXPECT_EQ(TickerFrame("ABCDEF", 4, scroll), "ABCDEF");
  EXPECT_EQ(scroll, 1u);
  scroll = 6;  // exactly at the new end
  EXPECT_EQ(TickerFrame("ABCDEF", 4, scroll), "ABCDEF");
}

}  // namespace
