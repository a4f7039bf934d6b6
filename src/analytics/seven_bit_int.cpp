/*
 * Writes and reads the variable-length size prefix that Stat puts before its text in queue
 * elements.
 */
#include "analytics/seven_bit_int.h"

namespace Calmorren::Analytics {

void AppendSevenBitLength(std::string& out, std::uint32_t length) {
  while (length >= 0x80) {
    // 300 becomes the bytes AC 02: the low seven bits 2C with the high bit set, then 300 >> 7 = 2.
    out += static_cast<char>((length & 0x7F) | 0x80);
    length >>= 7;
  }
  out += static_cast<char>(length);
}

std::optional<SevenBitLength> ReadSevenBitLength(std::string_view bytes) {
  // Five groups can carry 35 bits, so the sum is kept in 64 bits; in 32 bits an oversized length
  // could wrap and pass the range check below.
  std::uint64_t value = 0;
  for (std::size_t i = 0; i < bytes.size() && i < 5; ++i) {
    const auto byte = static_cast<std::uint8_t>(bytes[i]);
    value |= static_cast<std::uint64_t>(byte & 0x7F) << (7 * i);
    if ((byte & 0x80) == 0) {
      if (value > 0x7FFFFFFF) return std::nullopt;
      return SevenBitLength{static_cast<std::uint32_t>(value), i + 1};
    }
  }
  return std::nullopt;
}

}  // namespace Calmorren::Analytics
