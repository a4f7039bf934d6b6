#pragma once

#include <zlib.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace test_support {

// A whole, valid greyscale PNG of `width` x `height` black pixels: a few
// hundred kilobytes however large the picture it claims (8192 x 8192 is
// 256 MiB once decoded as RGBA). Needs zlib at link time.
inline std::string BlackPng(std::uint32_t width, std::uint32_t height) {
  const auto bigEndian = [](std::uint32_t value) {
    return std::string{static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
                       static_cast<char>(value)};
  };
  const auto chunk = [&](std::string_view type, const std::string& data) {
    std::string typed = std::string(type) + data;
    const auto crc = static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size())));
    return bigEndian(static_cast<std::uint32_t>(data.size())) + typed + bigEndian(crc);
  };
  // Each row: filter byte 0, then one zero byte per pixel.
  const std::string rows(static_cast<std::size_t>(width + 1) * height, '\0');
  uLongf packedSize = compressBound(static_cast<uLong>(rows.size()));
  std::string packed(packedSize, '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(rows.data()),
                static_cast<uLong>(rows.size()), Z_BEST_COMPRESSION) != Z_OK)
    throw std::runtime_error("zlib could not compress the rows");
  packed.resize(packedSize);
  const std::string header = bigEndian(width) + bigEndian(height) + std::string{8, 0, 0, 0, 0};
  return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", packed) + chunk("IEND", "");
}

}  // namespace test_support
