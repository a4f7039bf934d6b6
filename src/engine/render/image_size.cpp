/*
 * Reads an image's width and height from its header bytes without decoding pixels. PNG is tried
 * first, then JPEG; data that matches neither, or ends too early, gives nullopt.
 */
#include "engine/render/image_size.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

// Bytes 0x02, 0x80 give 2 * 256 + 128 = 640. Callers must ensure that at + count lies within
// bytes.
std::uint32_t BigEndian(std::span<const std::uint8_t> bytes, std::size_t at, std::size_t count) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < count; ++i) value = (value << 8) | bytes[at + i];
  return value;
}

std::optional<ImageSize> Sized(std::uint32_t width, std::uint32_t height) {
  constexpr std::uint32_t kMaxInt = 0x7FFF'FFFF;
  // Clamped before the cast, so a huge header value cannot turn negative as an int.
  return ImageSize{static_cast<int>(std::min(width, kMaxInt)), static_cast<int>(std::min(height, kMaxInt))};
}

// The signature, then the IHDR chunk: length, "IHDR", width, height.
std::optional<ImageSize> PngSize(std::span<const std::uint8_t> bytes) {
  constexpr std::array<std::uint8_t, 12> kHead{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13};
  constexpr std::array<std::uint8_t, 4> kIhdr{'I', 'H', 'D', 'R'};
  // The size test comes first because the comparisons and reads below reach up to byte 24.
  if (bytes.size() < 24 || !std::equal(kHead.begin(), kHead.end(), bytes.begin()) ||
      !std::equal(kIhdr.begin(), kIhdr.end(), bytes.begin() + 12))
    return std::nullopt;
  return Sized(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4));
}

// Segments up to the first start-of-frame, whose header holds the size.
std::optional<ImageSize> JpegSize(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8) return std::nullopt;
  std::size_t at = 2;
  while (at + 4 <= bytes.size()) {
    if (bytes[at] != 0xFF) return std::nullopt;
    const std::uint8_t marker = bytes[at + 1];
    if (marker == 0xFF) {  // fill byte
      // Moves one byte only, so the last 0xFF of a run still introduces the marker.
      ++at;
      continue;
    }
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
      at += 2;
      continue;
    }
    if (marker == 0xDA || marker == 0xD9) return std::nullopt;  // scan or end before any frame
    const std::uint32_t length = BigEndian(bytes, at + 2, 2);
    // The length counts its own two bytes, so less than 2 is malformed.
    if (length < 2) return std::nullopt;
    // C4, C8 and CC lie inside the range but do not start a frame.
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      // Seven bytes cover the length (2), precision (1), height (2) and width (2); with the marker
      // that makes 9 from at.
      if (length < 7 || at + 9 > bytes.size()) return std::nullopt;
      // The frame header stores height before width, hence offset 7 is read first.
      return Sized(BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2));
    }
    // The 2 is the marker, which length leaves out: from at 2, length 16 leads to 20.
    at += 2 + length;
  }
  return std::nullopt;
}

}  // namespace

std::optional<ImageSize> ReadImageSize(std::span<const std::uint8_t> bytes) {
  if (auto size = PngSize(bytes)) return size;
  return JpegSize(bytes);
}

}  // namespace engine
