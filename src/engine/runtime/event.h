#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Event;

namespace detail {

// What a subscription needs of its event's state, whatever the arguments.
class EventLink {
 public:
  virtual ~EventLink() = default;
  virtual void Remove(std::uint64_t id) = 0;
};

}  // namespace detail

// One subscription to an Event, held by the subscriber. Destroying or
// resetting it unsubscribes. It keeps only a weak link to the event's state,
// so either side may be destroyed first: an event that died first leaves the
// handle inert, and a handle that dies during a raise stops its handler from
// being called afterwards in that raise.
class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  template <class... Args>
  Subscription(Event<Args...>& event, std::type_identity_t<std::function<void(Args...)>> handler)
      : Subscription(event.Subscribe(std::move(handler))) {}
  Subscription(Subscription&& other) noexcept : link_(std::move(other.link_)), id_(std::exchange(other.id_, 0)) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Reset();
      link_ = std::move(other.link_);
      id_ = std::exchange(other.id_, 0);
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Reset(); }

  void Reset() {
    if (const auto link = link_.lock()) link->Remove(id_);
    link_.reset();
    id_ = 0;
  }

  // True while the handler is subscribed to a living event.
  [[nodiscard]] bool Active() const { return id_ != 0 && !link_.expired(); }

 private:
  template <class... Args>
  friend class Event;
  Subscription(std::weak_ptr<detail::EventLink> link, std::uint64_t id) : link_(std::move(link)), id_(id) {}

  std::weak_ptr<detail::EventLink> link_;
  std::uint64_t id_ = 0;
};

// A multicast event.
//
// - Handlers run in subscription order.
// - A handler subscribed while the event is being raised is not called in
//   that raise; it is called from the next raise on.
// - A handler unsubscribed while the event is being raised (by itself or by
//   another handler, or by its subscription being destroyed) is not called
//   after its removal.
// - The event may be destroyed by one of its own handlers: the raise in
//   progress stops calling handlers and returns normally.
// - An exception thrown by a handler propagates to the caller of Raise; the
//   handlers after it are not called in that raise.
// - Raising again from inside a handler is allowed (nested raise).
//
// Subscribe returns the RAII handle. Listen is for handlers that live as long
// as the event itself (a part subscribing to an event it owns, a test).
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  ~Event() { state_->alive = false; }

  Subscription Subscribe(Handler handler) { return Subscription(state_, state_->Add(std::move(handler))); }

  void Listen(Handler handler) { state_->Add(std::move(handler)); }

  void Clear() { state_->RemoveAll(); }

  void Raise(Args... args) {
    // The state outlives this call even if a handler destroys the event.
    const std::shared_ptr<State> state = state_;
    state->Raise(args...);
  }

  void operator()(Args... args) { Raise(std::forward<Args>(args)...); }

  [[nodiscard]] std::size_t HandlerCount() const { return state_->handlers.size() - state_->removed; }
  [[nodiscard]] bool Empty() const { return HandlerCount() == 0; }

 private:
  struct Entry {
    std::uint64_t id;
    // Shared so a raise can keep a running handler alive while it removes itself.
    std::shared_ptr<Handler> handler;
  };

  struct State final : detail::EventLink {
    std::vector<Entry> handlers;
    std::uint64_t last_id = 0;
    std::size_t removed = 0;
    int raising = 0;
    bool alive = true;

    std::uint64_t Add(Handler handler) {
      handlers.push_back(Entry{++last_id, std::make_shared<Handler>(std::move(handler))});
      return last_id;
    }

    void Remove(std::uint64_t id) override {
      for (auto& entry : handlers) {
        if (entry.id == id && entry.handler) {
          entry.handler = nullptr;
          ++removed;
          Compact();
          return;
        }
      }
    }

    void RemoveAll() {
      for (auto& entry : handlers) entry.handler = nullptr;
      removed = handlers.size();
      Compact();
    }

    void Raise(Args... args) {
      // Only handlers present when the raise starts take part in it.
      const std::uint64_t last_at_start = last_id;
      ++raising;
      struct Guard {
        State* self;
        ~Guard() {
          --self->raising;
          self->Compact();
        }
      } guard{this};
      for (std::size_t i = 0; i < handlers.size() && alive; ++i) {
        if (handlers[i].id > last_at_start) break;
        if (!handlers[i].handler) continue;
        const std::shared_ptr<Handler> handler = handlers[i].handler;
        (*handler)(args...);
      }
    }

    void Compact() {
      if (raising > 0 || removed == 0) return;
      std::erase_if(handlers, [](const Entry& e) { return !e.handler; });
      removed = 0;
    }
  };

  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace engine
