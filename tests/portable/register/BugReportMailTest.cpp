// The bug report's mail: encoding, the report's text, and that no text the
// user writes can change what the mailto: address opens.
#include "app/register/BugReportMail.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/MailtoParts.h"

namespace {

TEST(PercentEncode, KeepsOnlyCharactersThatMeanNothingInAnAddress) {
  struct Case {
    std::string text, keep, encoded;
  };
  const Case cases[] = {
      {"", "", ""},
      {"Az09-._~", "", "Az09-._~"},
      {"a b", "", "a%20b"},
      {"&?#%\"=+", "", "%26%3F%23%25%22%3D%2B"},
      {"\r\n", "", "%0D%0A"},
      {"/:;,<>\\", "", "%2F%3A%3B%2C%3C%3E%5C"},
      {"\xC3\xA9", "", "%C3%A9"},
      {std::string("a\0b", 3), "", "a%00b"},
      {"me@host&x", "@", "me@host%26x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(PercentEncode(c.text, c.keep), c.encoded);
    EXPECT_EQ(PercentDecode(PercentEncode(c.text, c.keep)), c.text);
  }
}

TEST(ComposeBugReport, PutsTheTextThenTheFactsWithMailLineBreaks) {
  const BugReportFacts facts{"2.3.0.0", "1024 x 768", "hlpmenu"};
  const std::string factsText = "\r\n\r\n----\r\nProgram: Kelvadi 2.3.0.0\r\nGame window: 1024 x 768\r\nOpened from: hlpmenu\r\n";
  for (const std::string text : {"one\ntwo", "one\r\ntwo", "one\rtwo"}) {
    SCOPED_TRACE(text);
    const BugReportMail mail = ComposeBugReport(text, facts);
    EXPECT_EQ(mail.subject, "Kelvadi 2.3.0.0 bug report");
    EXPECT_EQ(mail.body, "one\r\ntwo" + factsText);
  }
  EXPECT_EQ(ComposeBugReport("a\n\n\r\nb", facts).body, "a\r\n\r\n\r\nb" + factsText);
}

TEST(ComposeBugReport, SaysWhatIsUnknown) {
  const BugReportMail mail = ComposeBugReport("", BugReportFacts{});
  EXPECT_EQ(mail.subject, "Kelvadi (version unknown) bug report");
  EXPECT_EQ(mail.body, "\r\n\r\n----\r\nProgram: Kelvadi (version unknown)\r\nGame window: no game window\r\n");
}

TEST(MakeMailto, NoTextCanAddFieldsRecipientsOrAFragment) {
  const std::string hostile =
      "Tiles & ends? #5 = 100% \"odd\"\nsecond line\r\n&to=evil@example.com&bcc=x@y ?subject=no %0A%26 \xC3\xA9";
  const BugReportMail mail = ComposeBugReport(hostile, {"2.3.0.0", "640 x 480", "hlp&menu?#"});
  const std::string address = MakeMailto("support@kelvadi.example", mail);

  EXPECT_EQ(address.find_first_of(" \"\r\n#<>\\"), std::string::npos) << address;
  const MailtoParts parts = ParseMailto(address);
  EXPECT_TRUE(parts.isMailto);
  EXPECT_EQ(parts.to, "support@kelvadi.example");
  EXPECT_TRUE(parts.fragment.empty());
  ASSERT_EQ(parts.fields.size(), 2u) << address;
  EXPECT_EQ(parts.fields[0].name, "subject");
  EXPECT_EQ(parts.fields[0].value, mail.subject);
  EXPECT_EQ(parts.fields[1].name, "body");
  EXPECT_EQ(parts.fields[1].value, mail.body);
}

TEST(MakeMailto, EncodesTheAddressButItsAt) {
  const std::string address = MakeMailto("bugs+kelvadi@maker.example", {"s", "b"});
  EXPECT_EQ(address, "mailto:bugs%2Bkelvadi@maker.example?subject=s&body=b");
  EXPECT_EQ(ParseMailto(address).to, "bugs+kelvadi@maker.example");
}

}  // namespace
