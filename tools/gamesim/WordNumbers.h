#pragma once
// Words read as numbers: the word holds the number and nothing else.
#include <charconv>
#include <string>

namespace gamesim {

template <typename T>
bool ReadNumber(const std::string& word, T& out) {
  T n{};
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), n);
  if (ec != std::errc() || end != word.data() + word.size()) return false;
  out = n;
  return true;
}

// The same, for an int within [low, high]; out is left as it is otherwise.
inline bool ReadInt(const std::string& word, int low, int high, int& out) {
  int n = 0;
  if (!ReadNumber(word, n) || n < low || n > high) return false;
  out = n;
  return true;
}

}  // namespace gamesim
