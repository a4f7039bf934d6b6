#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace glimo::sounds {

// A mono IMA ADPCM WAV file: four bits a sample, a quarter of 16-bit PCM's
// size, decoded to 16-bit by SDL as it loads the file. Blocks of 256 bytes
// (505 samples); the last is filled up and the fact chunk's count of samples
// ends the sound, as SDL decodes whole blocks only.
std::vector<std::uint8_t> EncodeImaAdpcmWav(std::span<const std::int16_t> samples, int rate);

}  // namespace glimo::sounds
