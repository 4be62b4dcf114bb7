#include "app/register/BugReportMail.h"

namespace {

bool IsUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

// CR LF for every line break, whether it came as CR LF, a lone LF or a lone CR.
std::string WithCrLf(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      out += "\r\n";
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

std::string PercentEncode(const std::string& text, const std::string& keep) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size() * 3);
  for (unsigned char c : text) {
    if (IsUnreserved(c) || (c != '\0' && keep.find(static_cast<char>(c)) != std::string::npos)) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0x0F];
    }
  }
  return out;
}

std::string ShownVersion(const BugReportFacts& facts) {
  return facts.programVersion.empty() ? "(version unknown)" : facts.programVersion;
}

BugReportMail ComposeBugReport(const std::string& userText, const BugReportFacts& facts) {
  const std::string version = ShownVersion(facts);
  BugReportMail mail;
  mail.subject = "Kelvadi " + version + " bug report";
  mail.body = WithCrLf(userText) + "\r\n\r\n----\r\nProgram: Kelvadi " + version +
              "\r\nGame window: " + (facts.gameWindow.empty() ? "no game window" : facts.gameWindow) + "\r\n";
  if (!facts.context.empty()) mail.body += "Opened from: " + facts.context + "\r\n";
  return mail;
}

std::string MakeMailto(const std::string& address, const BugReportMail& mail) {
  return "mailto:" + PercentEncode(address, "@") + "?subject=" + PercentEncode(mail.subject) +
         "&body=" + PercentEncode(mail.body);
}
