#pragma once

#include <functional>
#include <utility>

#include "engine/tween/tween_core.h"

namespace engine::tween::detail {

// A tween that reads its start through `getter` when it starts and writes
// `evaluate(start, eased fraction)` through `setter` on every step.
template <class T>
class Tweener final : public TweenerCore {
 public:
  using Evaluator = std::function<T(const T& start, float eased)>;

  Tweener(std::function<T()> getter, std::function<void(T)> setter, double duration, Evaluator evaluate)
      : TweenerCore(duration), getter_(std::move(getter)), setter_(std::move(setter)), evaluate_(std::move(evaluate)) {}

 protected:
  void Startup() override { start_ = getter_(); }
  void Render(std::int64_t, double local, bool backward) override {
    setter_(evaluate_(start_, Eased(Fraction(local, backward))));
  }

 private:
  std::function<T()> getter_;
  std::function<void(T)> setter_;
  Evaluator evaluate_;
  T start_{};
};

}  // namespace engine::tween::detail
