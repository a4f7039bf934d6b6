#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace Game::Shop {

// A card's remaining cooldown, read from the clock at each tick: the
// once-a-second tick may come late or be skipped (a pause counts as one
// tick), so counting ticks would drift.
class CardCooldown {
 public:
  using TimePoint = std::chrono::steady_clock::time_point;
  using Clock = std::function<TimePoint()>;

  void Start(std::int64_t seconds, TimePoint now) {
    seconds_ = seconds > 0 ? seconds : 0;
    startedAt_ = now;
  }
  // Whole seconds left, rounded up so the display reaches 0 at the end.
  [[nodiscard]] std::int64_t Remaining(TimePoint now) const {
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(now - startedAt_).count();
    const std::int64_t left = seconds_ * 1000 - elapsed;
    return left > 0 ? (left + 999) / 1000 : 0;
  }

 private:
  std::int64_t seconds_ = 0;
  TimePoint startedAt_{};
};

}  // namespace Game::Shop
