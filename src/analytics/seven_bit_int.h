#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Calmorren::Analytics {

// Text lengths in files: the byte count in 7-bit groups, low group first,
// the high bit set on every byte but the last (1 to 5 bytes).
void AppendSevenBitLength(std::string& out, std::uint32_t length);

struct SevenBitLength {
  std::uint32_t value;
  std::size_t bytes;
};
// Reads a length at the start of `bytes`; absent when it is cut off, longer
// than five bytes or above INT32_MAX.
std::optional<SevenBitLength> ReadSevenBitLength(std::string_view bytes);

}  // namespace Calmorren::Analytics
