#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// Id of one subscription to an Event; 0 is never issued.
using Subscription = std::uint64_t;

// A multicast event.
//
// - Handlers run in subscription order.
// - A handler subscribed while the event is being raised is not called in
//   that raise; it is called from the next raise on.
// - A handler unsubscribed while the event is being raised (by itself or by
//   another handler) is not called after its removal.
// - An exception thrown by a handler propagates to the caller of Raise; the
//   handlers after it are not called in that raise.
// - Raising again from inside a handler is allowed (nested raise).
template <class... Args>
class Event {
 public:
  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  Subscription Subscribe(std::function<void(Args...)> handler) {
    const Subscription id = ++last_id_;
    handlers_.push_back(Entry{id, std::move(handler)});
    return id;
  }

  // Returns false when the id is not (or no longer) subscribed.
  bool Unsubscribe(Subscription id) {
    for (auto& entry : handlers_) {
      if (entry.id == id && entry.handler) {
        entry.handler = nullptr;
        ++removed_;
        Compact();
        return true;
      }
    }
    return false;
  }

  void Clear() {
    for (auto& entry : handlers_) entry.handler = nullptr;
    removed_ = handlers_.size();
    Compact();
  }

  void Raise(Args... args) {
    // Only handlers present when the raise starts take part in it.
    const Subscription last_at_start = last_id_;
    ++raising_;
    struct Guard {
      Event* self;
      ~Guard() {
        --self->raising_;
        self->Compact();
      }
    } guard{this};
    for (std::size_t i = 0; i < handlers_.size(); ++i) {
      if (handlers_[i].id > last_at_start) break;
      if (!handlers_[i].handler) continue;
      // Copy: the handler may unsubscribe itself while running.
      auto handler = handlers_[i].handler;
      handler(args...);
    }
  }

  void operator()(Args... args) { Raise(std::forward<Args>(args)...); }

  [[nodiscard]] std::size_t HandlerCount() const { return handlers_.size() - removed_; }
  [[nodiscard]] bool Empty() const { return HandlerCount() == 0; }

 private:
  struct Entry {
    Subscription id;
    std::function<void(Args...)> handler;
  };

  void Compact() {
    if (raising_ > 0 || removed_ == 0) return;
    std::erase_if(handlers_, [](const Entry& e) { return !e.handler; });
    removed_ = 0;
  }

  std::vector<Entry> handlers_;
  Subscription last_id_ = 0;
  std::size_t removed_ = 0;
  int raising_ = 0;
};

// Unsubscribes on destruction. Must not outlive the event it refers to.
class ScopedSubscription {
 public:
  ScopedSubscription() = default;
  template <class... Args>
  ScopedSubscription(Event<Args...>& event, std::function<void(Args...)> handler)
      : id_(event.Subscribe(std::move(handler))),
        unsubscribe_([&event](Subscription id) { event.Unsubscribe(id); }) {}
  ScopedSubscription(ScopedSubscription&& other) noexcept
      : id_(std::exchange(other.id_, 0)), unsubscribe_(std::move(other.unsubscribe_)) {}
  ScopedSubscription& operator=(ScopedSubscription&& other) noexcept {
    if (this != &other) {
      Reset();
      id_ = std::exchange(other.id_, 0);
      unsubscribe_ = std::move(other.unsubscribe_);
    }
    return *this;
  }
  ScopedSubscription(const ScopedSubscription&) = delete;
  ScopedSubscription& operator=(const ScopedSubscription&) = delete;
  ~ScopedSubscription() { Reset(); }

  void Reset() {
    if (id_ != 0 && unsubscribe_) unsubscribe_(id_);
    id_ = 0;
    unsubscribe_ = nullptr;
  }
  [[nodiscard]] Subscription id() const { return id_; }

 private:
  Subscription id_ = 0;
  std::function<void(Subscription)> unsubscribe_;
};

}  // namespace engine
