#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// The id of an animator state or trigger name (32-bit FNV-1a), stable
// across runs so ids can be computed once and kept.
[[nodiscard]] constexpr int AnimatorHash(std::string_view name) {
  std::uint32_t hash = 2166136261u;
  for (const char c : name) {
    hash ^= static_cast<std::uint8_t>(c);
    hash *= 16777619u;
  }
  return static_cast<int>(hash);
}

}  // namespace engine
