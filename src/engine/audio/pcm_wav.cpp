/*
 * Reads and builds 16-bit PCM WAV data, copying the samples without converting them. ReadPcmWav
 * walks the file's chunks until it meets the data, and accepts it only if a matching format chunk
 * came before. EncodePcmWav lays the two chunks out in that same order, so its output can be read
 * back with the same channels and frequency.
 */
#include "engine/audio/pcm_wav.h"

#include <bit>
#include <cstring>
#include <fstream>
#include <string_view>

namespace engine {
namespace {

// The samples are copied as they lie in the file.
static_assert(std::endian::native == std::endian::little, "WAV samples are little-endian");

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kBitsPerSample = 16;
constexpr std::size_t kFormatBytes = 16;

std::uint32_t Read32(const char* bytes) {
  std::uint32_t value = 0;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}
std::uint16_t Read16(const char* bytes) {
  std::uint16_t value = 0;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

// Writes the low `bytes` bytes of the value, lowest first: 0x0102 in 2 bytes becomes 02 01.
void Append(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}
void AppendTag(std::vector<std::uint8_t>& out, std::string_view tag) { out.insert(out.end(), tag.begin(), tag.end()); }

}  // namespace

std::optional<std::vector<std::int16_t>> ReadPcmWav(const std::filesystem::path& file, int channels, int frequency) {
  std::ifstream in(file, std::ios::binary);
  char riff[12];
  if (!in.read(riff, sizeof riff) || std::string_view(riff, 4) != "RIFF" || std::string_view(riff + 8, 4) != "WAVE")
    return std::nullopt;
  bool format_matches = false;
  char header[8];
  while (in.read(header, sizeof header)) {
    const std::string_view tag(header, 4);
    const std::uint32_t size = Read32(header + 4);
    if (tag == "data") {
      // Without a format chunk ahead of it, the layout of the data is unknown.
      if (!format_matches) return std::nullopt;
      const std::size_t frame_bytes = static_cast<std::size_t>(channels) * sizeof(std::int16_t);
      // Rounds down to whole frames: 10 bytes of stereo hold 2 frames, so 4 samples are read and
      // the last 2 bytes are left.
      std::vector<std::int16_t> samples(size / frame_bytes * static_cast<std::size_t>(channels));
      const auto bytes = static_cast<std::streamsize>(samples.size() * sizeof(std::int16_t));
      if (!in.read(reinterpret_cast<char*>(samples.data()), bytes)) return std::nullopt;
      return samples;
    }
    if (tag == "fmt ") {
      char format[kFormatBytes];
      if (size < kFormatBytes || !in.read(format, sizeof format)) return std::nullopt;
      format_matches = Read16(format) == kPcm && Read16(format + 2) == channels &&
                       Read32(format + 4) == static_cast<std::uint32_t>(frequency) &&
                       Read16(format + 14) == kBitsPerSample;
      if (!format_matches) return std::nullopt;
      // Skips the rest of a longer format chunk and its pad byte: size 18 skips 2 bytes, size 16
      // none.
      in.seekg(size - kFormatBytes + (size & 1), std::ios::cur);
      continue;
    }
    // Chunks are padded to an even length.
    in.seekg(static_cast<std::streamoff>(size) + (size & 1), std::ios::cur);
  }
  return std::nullopt;
}

std::vector<std::uint8_t> EncodePcmWav(std::span<const std::int16_t> samples, int channels, int frequency) {
  const auto data_bytes = static_cast<std::uint32_t>(samples.size() * sizeof(std::int16_t));
  const auto block = static_cast<std::uint32_t>(channels) * sizeof(std::int16_t);
  std::vector<std::uint8_t> out;
  // 44 is the header: 12 bytes up to WAVE, 24 of format chunk, and 8 of data tag and size.
  out.reserve(44 + data_bytes);
  AppendTag(out, "RIFF");
  // This size leaves out the RIFF tag and itself, the first 8 of the 44 bytes.
  Append(out, 36 + data_bytes, 4);
  AppendTag(out, "WAVEfmt ");
  Append(out, kFormatBytes, 4);
  Append(out, kPcm, 2);
  Append(out, static_cast<std::uint32_t>(channels), 2);
  Append(out, static_cast<std::uint32_t>(frequency), 4);
  // Bytes per second: 44100 Hz stereo has 4-byte frames, which gives 176400.
  Append(out, static_cast<std::uint32_t>(frequency) * block, 4);
  Append(out, block, 2);
  Append(out, kBitsPerSample, 2);
  AppendTag(out, "data");
  Append(out, data_bytes, 4);
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(samples.data());
  out.insert(out.end(), bytes, bytes + data_bytes);
  return out;
}

}  // namespace engine
