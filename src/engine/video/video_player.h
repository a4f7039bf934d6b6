#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/runtime/component.h"
#include "engine/runtime/event.h"

namespace engine {

class Texture2D;
class VideoDecoder;

// Plays a local video file (a "file://" URL) once into a target texture.
// Playback follows game (scaled) time: the frame on show is the one due at
// the seconds of game time since Play, so a run on a controlled clock shows
// the same frames as a real one. Decoding is polled in Update on the main
// thread, up to the due frame only (frames passed over are decoded but not
// drawn). At the end it stops, keeps the last frame on show and raises
// loopPointReached. A file that cannot be read or a damaged one stops it
// and raises errorReceived with a message, always from Update, never
// inside Play. No sound.
class VideoPlayer : public ComponentBase<VideoPlayer> {
 public:
  static constexpr std::string_view kFileScheme = "file://";

  VideoPlayer();
  // Copies the settings; a copy is not playing.
  VideoPlayer(const VideoPlayer& other);
  ~VideoPlayer() override;

  [[nodiscard]] const std::string& url() const { return url_; }
  void set_url(std::string url) { url_ = std::move(url); }
  [[nodiscard]] const std::shared_ptr<Texture2D>& targetTexture() const { return target_; }
  void set_targetTexture(std::shared_ptr<Texture2D> texture) { target_ = std::move(texture); }

  // Starts from the first frame, whatever played before.
  void Play();
  void Stop();
  [[nodiscard]] bool isPlaying() const { return decoder_ != nullptr; }
  // The number of the frame on show, from 1; 0 before the first.
  [[nodiscard]] std::int64_t frame() const { return frame_; }
  // Frames per second of the file playing (0 when none).
  [[nodiscard]] double frameRate() const;

  Event<VideoPlayer&>& loopPointReached() { return loop_point_reached_; }
  Event<VideoPlayer&, const std::string&>& errorReceived() { return error_received_; }

 protected:
  void Update() override;

 private:
  void Finish();
  void Fail(std::string message);

  std::string url_;
  std::shared_ptr<Texture2D> target_;

  std::unique_ptr<VideoDecoder> decoder_;
  double started_at_ = 0;
  std::int64_t frame_ = 0;
  std::optional<std::string> pending_error_;
  Event<VideoPlayer&> loop_point_reached_;
  Event<VideoPlayer&, const std::string&> error_received_;
};

}  // namespace engine
