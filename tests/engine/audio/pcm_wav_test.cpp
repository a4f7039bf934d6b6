/*
 * Checks that the PCM WAV reader gives back the encoder's samples when the file matches the wanted
 * channel count and rate, and nothing otherwise. Byte builders take the encoder's output and alter
 * it at fixed header offsets; the parameterised test writes those bytes to a temporary file, reads
 * it and compares with the row's expectation.
 */
#include "engine/audio/pcm_wav.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace engine {
namespace {

const std::vector<std::int16_t> kStereo{100, -100, 2000, -2000, 32767, -32768, 0, 7};

// A file's bytes, edited from the encoder's output.
struct FileCase {
  const char* label;
  std::vector<std::uint8_t> (*bytes)();
  int channels;
  int frequency;
  // Empty means that the reader has to refuse the file.
  std::optional<std::vector<std::int16_t>> read;
};

std::vector<std::uint8_t> Encoded() { return EncodePcmWav(kStereo, 2, 44100); }

// A chunk of odd length (padded) between the format and the data.
std::vector<std::uint8_t> WithListChunk() {
  auto bytes = Encoded();
  const std::vector<std::uint8_t> list{'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
  // Offset 36 is where the 12-byte RIFF header and the 24-byte format chunk end. The size field
  // says 3, so the reader has to skip a fourth, padding byte to find `data`.
  bytes.insert(bytes.begin() + 36, list.begin(), list.end());
  return bytes;
}

std::vector<std::uint8_t> CutShort() {
  auto bytes = Encoded();
  // The header still promises 16 data bytes and 13 are left, so the read fails instead of
  // returning the whole frames.
  bytes.resize(bytes.size() - 3);
  return bytes;
}

// A data chunk that ends inside a frame: the whole frames are read.
std::vector<std::uint8_t> HalfAFrameMore() {
  auto bytes = Encoded();
  // Low byte of the data size: 16 becomes 18. At 4 bytes a frame that is four whole frames and 2
  // bytes over, which are dropped.
  bytes[40] += 2;
  bytes.push_back(1);
  bytes.push_back(0);
  return bytes;
}

std::vector<std::uint8_t> NotRiff() {
  auto bytes = Encoded();
  bytes[0] = 'X';
  return bytes;
}

class PcmWavRead : public ::testing::TestWithParam<FileCase> {};

TEST_P(PcmWavRead, ReadsOnlyAFileInTheFormatAskedFor) {
  const FileCase& c = GetParam();
  const auto path = std::filesystem::temp_directory_path() / ("glimo_pcm_wav_" + std::string(c.label) + ".wav");
  {
    const auto bytes = c.bytes();
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  EXPECT_EQ(ReadPcmWav(path, c.channels, c.frequency), c.read);
  std::filesystem::remove(path);
}

INSTANTIATE_TEST_SUITE_P(Table, PcmWavRead,
                         ::testing::Values(FileCase{"AsWritten", Encoded, 2, 44100, kStereo},
                                           FileCase{"OtherChunksSkipped", WithListChunk, 2, 44100, kStereo},
                                           FileCase{"WholeFramesOnly", HalfAFrameMore, 2, 44100, kStereo},
                                           FileCase{"OtherChannelCount", Encoded, 1, 44100, std::nullopt},
                                           FileCase{"OtherRate", Encoded, 2, 22050, std::nullopt},
                                           FileCase{"DataCutShort", CutShort, 2, 44100, std::nullopt},
                                           FileCase{"NotAWavFile", NotRiff, 2, 44100, std::nullopt}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(PcmWavRead, AMissingFileReadsNothing) { EXPECT_EQ(ReadPcmWav("/nonexistent/x.wav", 2, 44100), std::nullopt); }

}  // namespace
}  // namespace engine
