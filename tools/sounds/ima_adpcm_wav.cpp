#include "sounds/ima_adpcm_wav.h"

#include <algorithm>
#include <array>

namespace glimo::sounds {
namespace {

constexpr std::array<int, 89> kSteps{
    7,    8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,    25,   28,
    31,   34,    37,    41,    45,    50,    55,    60,    66,    73,    80,    88,    97,    107,  118,
    130,  143,   157,   173,   190,   209,   230,   253,   279,   307,   337,   371,   408,   449,  494,
    544,  598,   658,   724,   796,   876,   963,   1060,  1166,  1282,  1411,  1552,  1707,  1878, 2066,
    2272, 2499,  2749,  3024,  3327,  3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845, 8630,
    9493, 10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};
constexpr std::array<int, 8> kIndexChanges{-1, -1, -1, -1, 2, 4, 6, 8};
constexpr std::size_t kBlockBytes = 256;
constexpr std::size_t kHeaderBytes = 4;
constexpr std::size_t kSamplesPerBlock = (kBlockBytes - kHeaderBytes) * 2 + 1;

// The coder's state, which the decoder tracks code by code.
struct Coder {
  int predicted = 0;
  int index = 0;

  // Moves on by a code as the decoder will.
  void Apply(std::uint8_t code) {
    const int step = kSteps[static_cast<std::size_t>(index)];
    int change = step >> 3;
    if (code & 4) change += step;
    if (code & 2) change += step >> 1;
    if (code & 1) change += step >> 2;
    predicted = std::clamp(predicted + ((code & 8) ? -change : change), -32768, 32767);
    index = std::clamp(index + kIndexChanges[code & 7], 0, static_cast<int>(kSteps.size()) - 1);
  }
};

// The four-bit code nearest the sample.
std::uint8_t Encode(Coder& coder, int sample) {
  const int step = kSteps[static_cast<std::size_t>(coder.index)];
  int difference = sample - coder.predicted;
  std::uint8_t code = 0;
  if (difference < 0) {
    code = 8;
    difference = -difference;
  }
  for (int bit = 4, part = step; bit > 0; bit >>= 1, part >>= 1)
    if (difference >= part) {
      code |= static_cast<std::uint8_t>(bit);
      difference -= part;
    }
  coder.Apply(code);
  return code;
}

void Append(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void AppendTag(std::vector<std::uint8_t>& out, const char (&tag)[5]) { out.insert(out.end(), tag, tag + 4); }

// Each block starts from its first sample, kept whole in the header, and the
// step size the coder had reached.
std::vector<std::uint8_t> EncodeBlocks(std::span<const std::int16_t> samples) {
  std::vector<std::uint8_t> data;
  Coder coder;
  for (std::size_t first = 0; first < samples.size(); first += kSamplesPerBlock) {
    const auto block = samples.subspan(first, std::min(kSamplesPerBlock, samples.size() - first));
    coder.predicted = block[0];
    Append(data, static_cast<std::uint16_t>(block[0]), 2);
    data.push_back(static_cast<std::uint8_t>(coder.index));
    data.push_back(0);
    // Two samples a byte, the earlier in the low half. SDL decodes whole
    // blocks only: the last is filled up by holding its final sample, and
    // the fact chunk's count cuts the fill off again.
    const auto at = [&](std::size_t i) { return block[std::min(i, block.size() - 1)]; };
    for (std::size_t i = 1; i < kSamplesPerBlock; i += 2) {
      const std::uint8_t low = Encode(coder, at(i));
      const std::uint8_t high = Encode(coder, at(i + 1));
      data.push_back(static_cast<std::uint8_t>(low | (high << 4)));
    }
  }
  return data;
}

}  // namespace

std::vector<std::uint8_t> EncodeImaAdpcmWav(std::span<const std::int16_t> samples, int rate) {
  const std::vector<std::uint8_t> data = samples.empty() ? std::vector<std::uint8_t>{} : EncodeBlocks(samples);
  std::vector<std::uint8_t> out;
  constexpr std::uint32_t kFormatBytes = 20, kFactBytes = 4;
  AppendTag(out, "RIFF");
  Append(out, static_cast<std::uint32_t>(4 + (8 + kFormatBytes) + (8 + kFactBytes) + 8 + data.size()), 4);
  AppendTag(out, "WAVE");
  AppendTag(out, "fmt ");
  Append(out, kFormatBytes, 4);
  Append(out, 0x11, 2);  // IMA ADPCM
  Append(out, 1, 2);     // mono
  Append(out, static_cast<std::uint32_t>(rate), 4);
  Append(out, static_cast<std::uint32_t>(rate * kBlockBytes / kSamplesPerBlock), 4);  // bytes a second
  Append(out, kBlockBytes, 2);
  Append(out, 4, 2);  // bits a sample
  Append(out, 2, 2);  // extra format bytes
  Append(out, kSamplesPerBlock, 2);
  AppendTag(out, "fact");
  Append(out, kFactBytes, 4);
  Append(out, static_cast<std::uint32_t>(samples.size()), 4);
  AppendTag(out, "data");
  Append(out, static_cast<std::uint32_t>(data.size()), 4);
  out.insert(out.end(), data.begin(), data.end());
  return out;
}

}  // namespace glimo::sounds
