#pragma once
// The simulated game's input log as events: one line each, a kind ("click",
// "drag", "key", "play", "dialog", ...), its words and its time in ms since
// the simulator started, which stands first or last on the line. Every test
// and tool that reads the log goes through here.
#include <sstream>
#include <string>
#include <vector>

struct SimEvent {
  std::string kind;
  std::vector<std::string> words;
  long time = -1;
  std::string line;

  // The word at i as a number (0 when missing or not a number).
  long Number(size_t i) const {
    if (i >= words.size()) return 0;
    try {
      return std::stol(words[i]);
    } catch (...) {
      return 0;
    }
  }
  bool Has(const std::string& word) const {
    for (const std::string& w : words)
      if (w == word) return true;
    return false;
  }
};

inline bool IsNumber(const std::string& word) {
  return !word.empty() && word.find_first_not_of("0123456789") == std::string::npos;
}

inline std::vector<SimEvent> ParseSimLog(const std::vector<std::string>& lines) {
  std::vector<SimEvent> events;
  for (const std::string& line : lines) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    if (words.empty()) continue;
    SimEvent e;
    e.line = line;
    if (IsNumber(words.front())) {
      e.time = std::stol(words.front());
      words.erase(words.begin());
    } else if (words.size() > 1 && IsNumber(words.back())) {
      e.time = std::stol(words.back());
      words.pop_back();
    }
    if (words.empty()) continue;
    e.kind = words.front();
    e.words.assign(words.begin() + 1, words.end());
    events.push_back(std::move(e));
  }
  return events;
}

inline std::vector<SimEvent> EventsOf(const std::vector<SimEvent>& log, const std::string& kind) {
  std::vector<SimEvent> out;
  for (const SimEvent& e : log)
    if (e.kind == kind) out.push_back(e);
  return out;
}
