#pragma once
// Arithmetic shared by the scoring rules of the engine (internal header).

#include <cstdint>

namespace engine_rules {

// A count scores when it is a positive multiple of 5.
constexpr bool Scores(int64_t count) { return count > 0 && count % 5 == 0; }

// Board counts are 32-bit as read; a sum past the range wraps as 32-bit
// arithmetic does instead of overflowing.
constexpr int32_t Wrap32(int64_t value) {
  return static_cast<int32_t>(static_cast<uint32_t>(value));
}

}  // namespace engine_rules
