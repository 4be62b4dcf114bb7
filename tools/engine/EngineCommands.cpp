#include "tools/engine/EngineCommands.h"

#include <cstdint>
#include <vector>

#include "engine/EngineState.h"
#include "engine/PlayFlags.h"
#include "engine/TileTracking.h"
#include "screen/ScreenString.h"

namespace {

std::string Error(std::string_view what) { return "error " + std::string(what) + "\n"; }

// Splits at single spaces; an empty token (two spaces, or a space at either
// end) is kept so that it can be refused.
std::vector<std::string_view> SplitTokens(std::string_view line) {
  std::vector<std::string_view> tokens;
  size_t start = 0;
  for (;;) {
    const size_t space = line.find(' ', start);
    if (space == std::string_view::npos) {
      tokens.push_back(line.substr(start));
      return tokens;
    }
    tokens.push_back(line.substr(start, space - start));
    start = space + 1;
  }
}

// A decimal integer with an optional leading minus, within 32 bits.
bool ParseCount(std::string_view text, int32_t& value) {
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) text.remove_prefix(1);
  if (text.empty()) return false;
  int64_t magnitude = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    magnitude = magnitude * 10 + (c - '0');
    if (magnitude > int64_t{INT32_MAX} + 1) return false;
  }
  const int64_t v = negative ? -magnitude : magnitude;
  if (v > INT32_MAX) return false;
  value = static_cast<int32_t>(v);
  return true;
}

bool ParseFlag(std::string_view text, bool& value) {
  if (text != "0" && text != "1") return false;
  value = text == "1";
  return true;
}

std::string Join(const TileArray& set) {
  std::string out;
  for (int i = 0; i < TILE_COUNT; ++i) {
    if (i > 0) out += ',';
    out += set[i];
  }
  return out;
}

}  // namespace

std::string FormatEngineState() {
  const EngineState& s = g_EngineState;
  return "state tiles=" + Join(s.TilesLeft) + " unseen=" + Join(s.UnseenTiles) +
         " missing=" + s.MissingPips + " passed=" + s.PassedPips + " hints=" + s.ScoringHints +
         " firstlead=" + (s.FirstLead ? "1" : "0") + " countfives=" + (s.CountFives ? "1" : "0") +
         " last=" + std::to_string(s.LastMoveTarget) + "," + std::to_string(s.LastMoveSlot) +
         " lastopp=" + std::to_string(s.LastOpponentCount) +
         " lasttiles=" + std::to_string(s.LastTilesLeftCount) + "\n";
}

std::string EngineSession::HandleLine(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (line.empty()) return Error("empty line");
  const std::vector<std::string_view> tokens = SplitTokens(line);
  for (std::string_view t : tokens)
    if (t.empty()) return Error("tokens must be separated by single spaces");

  const std::string_view command = tokens[0];
  auto arity = [&](size_t n) { return tokens.size() == n; };

  if (command == "reset") {
    if (!arity(1)) return Error("reset takes no argument");
    ResetTilesLeft();
    Engine::ResetGameMemory();
    ClearScoringHints();
    return "";
  }
  if (command == "remove") {
    if (!arity(2)) return Error("remove takes one tile");
    const std::string_view tile = tokens[1];
    if (tile.size() != 2 || !IsScreenStringChar(tile[0]) || !IsScreenStringChar(tile[1]))
      return Error("remove needs two ScreenString characters");
    RemoveFromTilesLeft(tile[0], tile[1]);
    return "";
  }
  if (command == "autoplay" || command == "firstlead") {
    if (!arity(2)) return Error("flag command takes one flag");
    bool on = false;
    if (!ParseFlag(tokens[1], on)) return Error("flag must be 0 or 1");
    (command == "autoplay" ? g_PlayFlags.AutoPlay : g_EngineState.FirstLead) = on;
    return "";
  }
  if (command == "decide") {
    if (!arity(4)) return Error("decide takes OPP BOARD S");
    int32_t opp = 0, board = 0;
    if (!ParseCount(tokens[1], opp) || !ParseCount(tokens[2], board))
      return Error("counts must be 32-bit decimal integers");
    const std::string_view s = tokens[3];
    if (s.size() == static_cast<size_t>(SCREENSTRING_CAPACITY)) {
      // The only 250-character ScreenString is the blank one.
      if (s != BlankScreenString) return Error("a 250-character ScreenString must be all dots");
    } else if (s.size() != static_cast<size_t>(SCREENSTRING_LENGTH)) {
      return Error("ScreenString must have 102 characters, or be the 250 dots of the blank");
    }
    for (char c : s)
      if (!IsScreenStringChar(c)) return Error("ScreenString holds a character outside its alphabet");

    const MoveList moves = engine_.GetBestMove(ScreenString(s), opp, board);
    std::string out = "move";
    for (int32_t m : moves) out += " " + std::to_string(m);
    return out + "\n" + FormatEngineState();
  }
  return Error("unknown command");
}
