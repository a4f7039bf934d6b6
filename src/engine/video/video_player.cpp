/*
 * Drives a VideoDecoder from the game clock. Play opens the file and notes the start time, then
 * each Update decodes up to the frame due now and copies at most one picture to the target. Errors
 * found by Play wait in pending_error_ for the next Update.
 */
#include "engine/video/video_player.h"

#include <cmath>

#include "engine/runtime/player_loop.h"
#include "engine/video/video_decoder.h"

namespace engine {

VideoPlayer::VideoPlayer(const VideoPlayer& other)
    : ComponentBase<VideoPlayer>(other), url_(other.url_), target_(other.target_) {}

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

double VideoPlayer::frameRate() const { return decoder_ ? decoder_->frameRate() : 0; }

void VideoPlayer::Play() {
  Stop();
  if (!url_.starts_with(kFileScheme)) {
    pending_error_ = "not a local file URL: " + url_;
    return;
  }
  auto opened = VideoDecoder::Open(url_.substr(kFileScheme.size()));
  if (auto* message = std::get_if<std::string>(&opened)) {
    pending_error_ = std::move(*message);
    return;
  }
  decoder_ = std::move(std::get<std::unique_ptr<VideoDecoder>>(opened));
  started_at_ = PlayerLoop::Current().time().time();
}

void VideoPlayer::Stop() {
  decoder_.reset();
  frame_ = 0;
  pending_error_.reset();
}

void VideoPlayer::Update() {
  if (pending_error_) {
    // Moved out and cleared before raising, so a handler that calls Play can leave a new error for
    // the next Update.
    const std::string message = std::move(*pending_error_);
    pending_error_.reset();
    error_received_.Raise(*this, message);
    return;
  }
  if (!decoder_) return;
  const double elapsed = PlayerLoop::Current().time().time() - started_at_;
  // Game time summed frame by frame drifts by rounding: a frame due at
  // exactly this time counts as due.
  constexpr double kTolerance = 1e-6;
  // Counts from 1: at 30 frames per second, 0 s makes frame 1 due and 0.1 s makes frame 4 due.
  const auto due = static_cast<std::int64_t>(std::floor(elapsed * decoder_->frameRate() + kTolerance)) + 1;
  std::int64_t decoded = frame_;
  bool ended = false;
  while (decoded < due && !ended) {
    switch (decoder_->DecodeNext()) {
      case VideoDecoder::Step::Frame: ++decoded; break;
      case VideoDecoder::Step::End: ended = true; break;
      case VideoDecoder::Step::Error: Fail(decoder_->error()); return;
    }
  }
  if (decoded > frame_) {
    if (target_) decoder_->CopyFrameTo(*target_);
    frame_ = decoded;
  }
  if (ended) Finish();
}

void VideoPlayer::Finish() {
  // The last frame stays on show.
  decoder_.reset();
  loop_point_reached_.Raise(*this);
}

// The message is taken by value because Update passes the decoder's own string, which the reset
// destroys.
void VideoPlayer::Fail(std::string message) {
  decoder_.reset();
  error_received_.Raise(*this, message);
}

}  // namespace engine
