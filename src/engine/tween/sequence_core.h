#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/tween_core.h"

namespace engine::tween::detail {

// The timeline of a sequence: nested tweens and callbacks at start times.
// Moving forward, items are visited in start order (so the later of two
// tweens of one value wins); moving back, in reverse, touching only the
// tweens that have started.
class SequenceCore final : public TweenCore {
 public:
  [[nodiscard]] bool is_sequence() const override { return true; }

  // Each returns false, and logs why, when the timeline can no longer
  // change or `tween` cannot go into it.
  bool Insert(double time, const std::shared_ptr<TweenCore>& tween);
  bool Append(const std::shared_ptr<TweenCore>& tween) { return Insert(duration_, tween); }
  bool AppendInterval(double seconds);
  bool AppendCallback(std::function<void()> callback);

  [[nodiscard]] double duration() const { return duration_; }

 protected:
  [[nodiscard]] double CycleDuration() const override { return duration_; }
  void Startup() override {}
  void Render(std::int64_t cycle, double local, bool backward) override;
  void OnKilled() override;

 private:
  // Either a tween or a callback.
  struct Item {
    double time;
    std::shared_ptr<TweenCore> tween;
    std::function<void()> callback;
  };

  [[nodiscard]] bool Editable(const char* action) const;
  // Keeps items in time order, equal times in the order they came.
  void Place(Item item);
  void MoveTo(double time);

  std::vector<Item> items_;
  double duration_ = 0;
  std::int64_t cycle_ = -1;
  double cursor_ = -1;  // below 0: before the start of a forward pass
  bool pass_backward_ = false;
};

}  // namespace engine::tween::detail
