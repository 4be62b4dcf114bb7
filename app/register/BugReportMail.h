#pragma once
// The bug report as a mail: what it says and the mailto: address that opens
// it in the user's mail program. Portable: pure string work.
#include <string>

// What the report tells the maker besides the user's own words.
struct BugReportFacts {
  std::string programVersion;  // e.g. "2.3.0.0"; empty when unknown
  std::string gameWindow;      // e.g. "1024 x 768"; empty when there is none
  std::string context;         // where the caller asked for the report; may be empty
};

struct BugReportMail {
  std::string subject;
  std::string body;
};

// The version as the report writes it: "(version unknown)" when none is known.
std::string ShownVersion(const BugReportFacts& facts);

// Every byte percent-encoded except letters, digits and "-._~" (the
// characters that mean nothing in a URL) and those in `keep`.
std::string PercentEncode(const std::string& text, const std::string& keep = {});

// The report: the user's text (line breaks made CR LF, as mail wants them)
// and, below a rule, the facts.
BugReportMail ComposeBugReport(const std::string& userText, const BugReportFacts& facts);

// mailto:<address>?subject=...&body=... with every part encoded, so no text
// can add a field, a recipient or another address.
std::string MakeMailto(const std::string& address, const BugReportMail& mail);
