#pragma once

#include <functional>
#include <utility>

#include "engine/runtime/event.h"

namespace engine {

// A value that tells its observers when it changes.
//
// - Subscribing does not replay the current value: a new observer hears only
//   later changes (read value() first if it needs the present one).
// - Assigning a value equal (==) to the current one changes nothing and
//   notifies nobody.
// - Observers receive the new value after it is stored, in subscription
//   order, with the Event rules: one subscribed during a notification is not
//   called in it, one unsubscribed during it is not called after, an
//   exception propagates to the caller of set_value (the value stays set).
// Main thread only.
template <class T>
class ReactiveProperty {
 public:
  ReactiveProperty() = default;
  explicit ReactiveProperty(T initial) : value_(std::move(initial)) {}
  ReactiveProperty(const ReactiveProperty&) = delete;
  ReactiveProperty& operator=(const ReactiveProperty&) = delete;

  [[nodiscard]] const T& value() const { return value_; }

  void set_value(T value) {
    if (value == value_) return;
    value_ = std::move(value);
    // Observers get a copy: one of them may assign again while others run.
    const T notified = value_;
    changed_.Raise(notified);
  }

  Subscription Subscribe(std::function<void(const T&)> observer) { return changed_.Subscribe(std::move(observer)); }
  // For observers that live as long as the property.
  void Listen(std::function<void(const T&)> observer) { changed_.Listen(std::move(observer)); }

  Event<const T&>& changed() { return changed_; }

 private:
  T value_{};
  Event<const T&> changed_;
};

}  // namespace engine
