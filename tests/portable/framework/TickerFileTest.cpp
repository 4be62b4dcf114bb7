#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "framework/TickerFile.h"

namespace {

struct Stamp {
  int year, mon, mday, hour, min;  // as stored: years since 1900, month 0-11
};

void ExpectStamp(const std::tm& t, const Stamp& s) {
  EXPECT_EQ(t.tm_year, s.year);
  EXPECT_EQ(t.tm_mon, s.mon);
  EXPECT_EQ(t.tm_mday, s.mday);
  EXPECT_EQ(t.tm_hour, s.hour);
  EXPECT_EQ(t.tm_min, s.min);
  EXPECT_EQ(t.tm_sec, 0);
  EXPECT_EQ(t.tm_isdst, 0);
}

std::vector<std::string> Keys(const std::vector<TickerRecord>& records) {
  std::vector<std::string> keys;
  for (const TickerRecord& r : records) keys.push_back(r.key);
  return keys;
}

struct FileCase {
  const char* name;
  std::string text;
  bool result;
  std::vector<std::string> keys;
};

TEST(ParseTickerFile, LinesRecordsAndStops) {
  const std::string a = "6/15/2019 9:30 AM\n6/16/2019 9:30 PM\n10\nPOGO\nHello\n";
  const std::string b = "1/1/2020 1:00 AM\n1/2/2020 1:00 AM\n5\nALL\nWorld\n";
  const FileCase cases[] = {
      {"LF", a + b, true, {"POGO", "ALL"}},
      {"CRLF, no final terminator",
       "6/15/2019 9:30 AM\r\n6/16/2019 9:30 PM\r\n10\r\nPOGO\r\nHello\r\n1/1/2020 1:00 AM\r\n"
       "1/2/2020 1:00 AM\r\n5\r\nALL\r\nWorld",
       true,
       {"POGO", "ALL"}},
      {"CR only", "6/15/2019 9:30 AM\r6/16/2019 9:30 PM\r10\rPOGO\rHello", true, {"POGO"}},
      {"blank lines between and inside records",
       "\n\n6/15/2019 9:30 AM\n\n\r\n6/16/2019 9:30 PM\n10\n\nPOGO\nHello\n\n\n" + b, true,
       {"POGO", "ALL"}},
      {"seven lines: one record", a + "1/1/2020 1:00 AM\n1/2/2020 1:00 AM\n", true, {"POGO"}},
      {"empty", "", true, {}},
      {"only blank lines", "\r\n\n\r", true, {}},
      {"text after a zero byte is ignored", a + std::string(1, '\0') + b, true, {"POGO"}},
      {"start line without blank or dash stops the parse", a + "6/15/2019\n" + b, false, {"POGO"}},
      {"end line without blank or dash stops the parse", a + "1/1/2020 1:00 AM\n1/2/2020\n" + b,
       false, {"POGO"}},
  };
  for (const FileCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<TickerRecord> records(3);  // stale content must go
    EXPECT_EQ(ParseTickerFile(c.text, records), c.result);
    EXPECT_EQ(Keys(records), c.keys);
  }
}

TEST(ParseTickerFile, FieldsOfARecordAsTheyStand) {
  std::vector<TickerRecord> records;
  ASSERT_TRUE(ParseTickerFile("6/15/2019 9:30 AM\n12/31/2020 11:45 PM\n 20\n Pogo \n  Big news ...  \n",
                              records));
  ASSERT_EQ(records.size(), 1u);
  ExpectStamp(records[0].start, {119, 5, 15, 9, 30});
  ExpectStamp(records[0].end, {120, 11, 31, 23, 45});
  EXPECT_EQ(records[0].seconds, 20);
  EXPECT_EQ(records[0].key, " Pogo ");
  EXPECT_EQ(records[0].text, "  Big news ...  ");
}

TEST(ParseTickerTime, HoursOfTheClock) {
  const std::pair<const char*, Stamp> rows[] = {
      {"6/15/2019 12:15 AM", {119, 5, 15, 0, 15}},   // midnight
      {"6/15/2019 12:15 PM", {119, 5, 15, 12, 15}},  // noon
      {"6/15/2019 1:05 PM", {119, 5, 15, 13, 5}},
      {"6/15/2019 11:59 PM", {119, 5, 15, 23, 59}},
      {"6/15/2019 9:30 AM", {119, 5, 15, 9, 30}},
      {"6/15/2019 14:00", {119, 5, 15, 14, 0}},      // no AM/PM: as written
      {"6/15/2019-7:10PM", {119, 5, 15, 19, 10}},    // dash instead of blank
      {"6/15/2019 - -8:20 PM", {119, 5, 15, 20, 20}},  // blanks and dashes skipped
      {"6/15/2019 8:20 pm", {119, 5, 15, 8, 20}},    // only a capital M counts
      {"06/05/2019  7:00 AM", {119, 5, 5, 7, 0}},
      {"x/15/2019 9:30 AM", {-1900, -1, 0, 9, 30}},  // date unreadable: the time still reads
      {"6/15 9:30 AM", {-1900, 5, 15, 9, 30}},
  };
  for (const auto& [line, stamp] : rows) {
    SCOPED_TRACE(line);
    std::tm t{};
    ASSERT_TRUE(ParseTickerTime(line, t));
    ExpectStamp(t, stamp);
  }
  std::tm t{};
  EXPECT_FALSE(ParseTickerTime("6/15/2019", t));
}

TEST(ParseTickerFile, SecondsLine) {
  const std::pair<const char*, int> rows[] = {
      {"15", 15},       {"  +15", 15},          {"-3", -3},     {"12abc", 12},
      {"abc", 0},       {"- 5", 0},             {"\t7", 7},     {"99999999999999999999", INT_MAX},
      {"-99999999999", INT_MIN},
  };
  for (const auto& [line, seconds] : rows) {
    SCOPED_TRACE(line);
    std::vector<TickerRecord> records;
    ASSERT_TRUE(ParseTickerFile(std::string("1/1/2020 1:00 AM\n1/2/2020 1:00 AM\n") + line + "\nALL\nx\n",
                                records));
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].seconds, seconds);
  }
}

TEST(ParseTickerTime, HugeNumbersSaturate) {
  std::tm t{};
  ASSERT_TRUE(ParseTickerTime("99999999999/-99999999999/99999999999 99999999999:5 PM", t));
  EXPECT_EQ(t.tm_mon, INT_MAX - 1);
  EXPECT_EQ(t.tm_mday, INT_MIN);
  EXPECT_EQ(t.tm_year, INT_MAX - 1900);
  EXPECT_EQ(t.tm_hour, INT_MAX);
}

}  // namespace
