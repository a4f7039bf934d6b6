#pragma once

#include <cstdint>

namespace engine {

// Frame timing of one player loop, updated at the start of each frame.
// Scaled values follow time_scale (0 stops scaled time); unscaled ones do not.
class Time {
 public:
  [[nodiscard]] double delta_time() const { return delta_time_; }
  [[nodiscard]] double unscaled_delta_time() const { return unscaled_delta_time_; }
  [[nodiscard]] double time() const { return time_; }
  [[nodiscard]] double unscaled_time() const { return unscaled_time_; }
  // Seconds since the loop started; the same as unscaled_time between frames.
  [[nodiscard]] double realtime_since_startup() const { return unscaled_time_; }
  [[nodiscard]] std::int64_t frame_count() const { return frame_count_; }

  [[nodiscard]] double time_scale() const { return time_scale_; }
  void set_time_scale(double scale) { time_scale_ = scale < 0 ? 0 : scale; }

  // Frames per second the window paces to; -1 means as fast as possible.
  [[nodiscard]] int target_frame_rate() const { return target_frame_rate_; }
  void set_target_frame_rate(int fps) { target_frame_rate_ = fps; }

  // Starts a new frame that lasted `unscaled_delta` seconds.
  void BeginFrame(double unscaled_delta) {
    unscaled_delta_time_ = unscaled_delta;
    delta_time_ = unscaled_delta * time_scale_;
    unscaled_time_ += unscaled_delta_time_;
    time_ += delta_time_;
    ++frame_count_;
  }

 private:
  double delta_time_ = 0;
  double unscaled_delta_time_ = 0;
  double time_ = 0;
  double unscaled_time_ = 0;
  double time_scale_ = 1;
  std::int64_t frame_count_ = 0;
  int target_frame_rate_ = -1;
};

}  // namespace engine
