#pragma once
// The simulated game's input log as events: one line each, its first word
// the kind ("click", "drag", "key", "play", "dialog", ...) and the rest its
// words. Every test that reads the log goes through here.
#include <sstream>
#include <string>
#include <vector>

struct SimEvent {
  std::string kind;
  std::vector<std::string> words;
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

inline std::vector<SimEvent> ParseSimLog(const std::vector<std::string>& lines) {
  std::vector<SimEvent> events;
  for (const std::string& line : lines) {
    std::istringstream in(line);
    SimEvent e;
    e.line = line;
    if (!(in >> e.kind)) continue;
    for (std::string w; in >> w;) e.words.push_back(w);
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
