#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace engine {

struct ImageSize {
  int width = 0;
  int height = 0;
};

// The size a PNG or JPEG declares in its header, read without decoding, so
// a small file that claims a huge picture can be refused before its pixels
// are allocated. None when the bytes are neither or the header is cut
// short.
[[nodiscard]] std::optional<ImageSize> ReadImageSize(std::span<const std::uint8_t> bytes);

}  // namespace engine
