#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace engine {

// WAV files of 16-bit PCM samples, interleaved by channel: the form the
// sound device plays, so that reading one is all its loading takes.

// The file's samples when it is 16-bit PCM of exactly `channels` at
// `frequency` (chunks other than the format and the data are skipped);
// none for any other file, which the caller decodes another way.
[[nodiscard]] std::optional<std::vector<std::int16_t>> ReadPcmWav(const std::filesystem::path& file, int channels,
                                                                  int frequency);

// The bytes of such a file.
[[nodiscard]] std::vector<std::uint8_t> EncodePcmWav(std::span<const std::int16_t> samples, int channels,
                                                     int frequency);

}  // namespace engine
