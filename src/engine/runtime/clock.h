#pragma once

#include <chrono>

namespace engine {

// A monotonic source of seconds; the frame loop measures frame deltas on it.
class Clock {
 public:
  virtual ~Clock() = default;
  [[nodiscard]] virtual double Seconds() const = 0;
};

// The machine's steady clock, for the desktop window.
class SystemClock final : public Clock {
 public:
  [[nodiscard]] double Seconds() const override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  }
};

// A clock that moves only when told: tests and headless runs step it.
class ManualClock final : public Clock {
 public:
  [[nodiscard]] double Seconds() const override { return now_; }
  void Advance(double seconds) { now_ += seconds; }

 private:
  double now_ = 0;
};

// Measures elapsed wall time (steady clock).
class Stopwatch {
 public:
  static Stopwatch StartNew() {
    Stopwatch watch;
    watch.Start();
    return watch;
  }
  void Start() {
    if (running_) return;
    started_ = std::chrono::steady_clock::now();
    running_ = true;
  }
  void Stop() {
    if (!running_) return;
    elapsed_ += std::chrono::steady_clock::now() - started_;
    running_ = false;
  }
  void Reset() {
    elapsed_ = {};
    running_ = false;
  }
  void Restart() {
    Reset();
    Start();
  }
  [[nodiscard]] bool IsRunning() const { return running_; }
  [[nodiscard]] double ElapsedSeconds() const {
    auto total = elapsed_;
    if (running_) total += std::chrono::steady_clock::now() - started_;
    return std::chrono::duration<double>(total).count();
  }
  [[nodiscard]] double ElapsedMilliseconds() const { return ElapsedSeconds() * 1000.0; }

 private:
  std::chrono::steady_clock::time_point started_{};
  std::chrono::steady_clock::duration elapsed_{};
  bool running_ = false;
};

}  // namespace engine
