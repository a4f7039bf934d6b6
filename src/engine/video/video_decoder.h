#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/runtime/math.h"

namespace engine {

class Texture2D;

// The frames of one video file, read in order on the calling thread (the
// codec's own threads are switched off) and converted to RGBA. Only the
// best video stream is read; sound is ignored.
class VideoDecoder {
 public:
  enum class Step { Frame, End, Error };

  // The decoder, or why the file is no readable video.
  static std::variant<std::unique_ptr<VideoDecoder>, std::string> Open(const std::string& path);

  VideoDecoder(const VideoDecoder&) = delete;
  VideoDecoder& operator=(const VideoDecoder&) = delete;
  ~VideoDecoder();

  [[nodiscard]] int width() const;
  [[nodiscard]] int height() const;
  // Frames per second of the stream (its average rate, else its base rate).
  [[nodiscard]] double frameRate() const { return frame_rate_; }

  // Decodes the next frame; End once every frame was given, Error (with
  // error()) when the file is damaged.
  Step DecodeNext();
  [[nodiscard]] const std::string& error() const { return error_; }

  // Writes the last decoded frame into `texture`, scaled to fit inside it
  // with its aspect kept and centred; texels beside it are left as they are.
  void CopyFrameTo(Texture2D& texture);

 private:
  struct Codec;
  explicit VideoDecoder(std::unique_ptr<Codec> codec, double frameRate);
  Step Fail(int code);

  std::unique_ptr<Codec> codec_;
  double frame_rate_;
  bool flushing_ = false;
  std::string error_;
  // The fitted frame, kept so a frame allocates nothing.
  std::vector<Color32> scaled_;
};

}  // namespace engine
