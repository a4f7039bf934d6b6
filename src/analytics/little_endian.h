#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Calmorren::Analytics {

// Little-endian integers in byte strings (the analytics files' order).
template <class Int>
void AppendLittleEndian(std::string& out, Int value) {
  auto bits = static_cast<std::make_unsigned_t<Int>>(value);
  for (std::size_t i = 0; i < sizeof(Int); ++i) {
    out += static_cast<char>(bits & 0xFF);
    bits = static_cast<decltype(bits)>(bits >> 8);
  }
}

// Reads sizeof(Int) bytes at the start of `bytes`, which must hold them.
template <class Int>
Int ReadLittleEndian(std::string_view bytes) {
  std::make_unsigned_t<Int> bits = 0;
  for (std::size_t i = sizeof(Int); i-- > 0;)
    bits = static_cast<decltype(bits)>((bits << 8) | static_cast<std::uint8_t>(bytes[i]));
  return static_cast<Int>(bits);
}

}  // namespace Calmorren::Analytics
