// Downloaded house-ad videos are outside input: any bytes either open as a
// video or are refused, and an opened one gives frames, its end or an
// error, never a crash, and its frames fit whatever texture they go to.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <variant>

#include <unistd.h>

#include "engine/render/texture_2d.h"
#include "engine/video/video_decoder.h"

namespace {

// The decoder reads files: each input goes through one of this process.
const std::string& InputPath() {
  static const std::string path =
      (std::filesystem::temp_directory_path() / ("video_decoder_fuzz_" + std::to_string(getpid()) + ".mp4")).string();
  return path;
}

constexpr int kMaxFrames = 48;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::ofstream(InputPath(), std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                       static_cast<std::streamsize>(size));
  auto opened = engine::VideoDecoder::Open(InputPath());
  auto* decoder = std::get_if<std::unique_ptr<engine::VideoDecoder>>(&opened);
  if (decoder == nullptr) return 0;
  if ((*decoder)->width() <= 0 || (*decoder)->height() <= 0 || !((*decoder)->frameRate() > 0)) std::abort();
  engine::Texture2D wide(48, 20);
  engine::Texture2D tall(9, 64);
  for (int frame = 0; frame < kMaxFrames; ++frame) {
    const auto step = (*decoder)->DecodeNext();
    if (step == engine::VideoDecoder::Step::Error && (*decoder)->error().empty()) std::abort();
    if (step != engine::VideoDecoder::Step::Frame) break;
    (*decoder)->CopyFrameTo(frame % 2 == 0 ? wide : tall);
  }
  return 0;
}
