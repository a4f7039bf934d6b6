#pragma once

#include <deque>
#include <memory>

#include "ui/sembrolith/transition.h"

namespace CalMorren::Sembrolith {

// A group's first-in first-out queue of transitions.
class Sequencer final {
 public:
  void Add(std::shared_ptr<Transition> transition) { queue_.push_back(std::move(transition)); }
  void Clear() { queue_.clear(); }
  [[nodiscard]] int Count() const { return static_cast<int>(queue_.size()); }

  // Starts and ticks the head; on completion drops whatever is then at the
  // head and goes on, so several steps may complete in one tick.
  void Tick(const TickInfo& info);
  [[deprecated("Use the overload Tick(TickInfo) instead.")]] void Tick(float deltaTime) {
    Tick(TickInfo{deltaTime, false});
  }

 private:
  std::deque<std::shared_ptr<Transition>> queue_;
};

}  // namespace CalMorren::Sembrolith
