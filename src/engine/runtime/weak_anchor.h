#pragma once

#include <memory>

namespace engine {

// Lets a callback handed to code that may keep it (an SDK, a platform
// delegate) outlive the object that made it: the object holds the anchor,
// the callback a Watch() of it, and does nothing once the watch reports the
// anchor gone.
//
//   sdk.onChange = [this, watch = anchor_.Watch()](int v) { if (watch) OnChange(v); };
//
// Declare the anchor last among the object's members: members go in reverse
// order, so it goes first and no callback reaches a half-destroyed object.
// Coroutines do not watch an anchor: their owner cancels them in its
// destructor (engine::CancellationTokenSource).
class WeakAnchor {
 public:
  class Watcher {
   public:
    // True while the anchor lives.
    explicit operator bool() const { return !anchor_.expired(); }

   private:
    friend class WeakAnchor;
    explicit Watcher(std::weak_ptr<const int> anchor) : anchor_(std::move(anchor)) {}
    std::weak_ptr<const int> anchor_;
  };

  WeakAnchor() = default;
  // A copy of the object is another object: it gets an anchor of its own.
  WeakAnchor(const WeakAnchor&) : WeakAnchor() {}
  WeakAnchor& operator=(const WeakAnchor&) { return *this; }

  [[nodiscard]] Watcher Watch() const { return Watcher(anchor_); }

 private:
  std::shared_ptr<const int> anchor_ = std::make_shared<const int>(0);
};

}  // namespace engine
