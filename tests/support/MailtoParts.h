#pragma once
// Takes a mailto: address apart the way a mail program does, so tests can
// check what a composed address really opens.
#include <string>
#include <vector>

// The bytes a percent-encoded text stands for; a '%' not followed by two hex
// digits stays as it is.
inline std::string PercentDecode(const std::string& text) {
  auto hex = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
  };
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() && hex(text[i + 1]) >= 0 && hex(text[i + 2]) >= 0) {
      out += static_cast<char>(hex(text[i + 1]) * 16 + hex(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

struct MailtoField {
  std::string name, value;  // both decoded
};

struct MailtoParts {
  bool isMailto = false;
  std::string to;                   // decoded
  std::vector<MailtoField> fields;  // in order
  std::string fragment;             // after a '#', which a mailto: should never have
};

inline MailtoParts ParseMailto(const std::string& address) {
  MailtoParts parts;
  const std::string scheme = "mailto:";
  if (address.compare(0, scheme.size(), scheme) != 0) return parts;
  parts.isMailto = true;
  std::string rest = address.substr(scheme.size());
  if (const size_t hash = rest.find('#'); hash != std::string::npos) {
    parts.fragment = rest.substr(hash + 1);
    rest.resize(hash);
  }
  const size_t question = rest.find('?');
  parts.to = PercentDecode(rest.substr(0, question));
  if (question == std::string::npos) return parts;
  std::string query = rest.substr(question + 1);
  size_t start = 0;
  while (start <= query.size()) {
    size_t end = query.find('&', start);
    if (end == std::string::npos) end = query.size();
    const std::string field = query.substr(start, end - start);
    const size_t equals = field.find('=');
    parts.fields.push_back({PercentDecode(field.substr(0, equals)),
                            equals == std::string::npos ? std::string() : PercentDecode(field.substr(equals + 1))});
    start = end + 1;
  }
  return parts;
}
