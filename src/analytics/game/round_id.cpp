/*
 * Formats two 64-bit random draws as a GUID, from a generator seeded once on the first call.
 */
#include "analytics/game/round_id.h"

#include <fmt/format.h>

#include <cstdint>
#include <random>

namespace analytics {

std::string NewRoundId() {
  static std::mt19937_64 generator{std::random_device{}()};
  std::uint64_t high = generator();
  std::uint64_t low = generator();
  high = (high & ~0xF000ULL) | 0x4000ULL;          // version 4
  // Top bits 10 make the fourth group start with 8, 9, a or b.
  low = (low & ~(0x3ULL << 62)) | (0x2ULL << 62);  // RFC 4122 variant
  return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xFFFF, high & 0xFFFF, low >> 48,
                     low & 0xFFFFFFFFFFFFULL);
}

}  // namespace analytics
