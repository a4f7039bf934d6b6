#pragma once

#include <exception>
#include <functional>
#include <utility>

#include "engine/runtime/event.h"
#include "engine/runtime/log.h"

namespace ads {

// An event whose handlers cannot stop one another: each runs in
// subscription order, and one that throws is written to the exception log
// while the rest still run. Otherwise as engine::Event.
template <class... Args>
class SafeEvent {
 public:
  using Handler = std::function<void(Args...)>;

  engine::Subscription Subscribe(Handler handler) { return event_.Subscribe(Guarded(std::move(handler))); }
  void Raise(Args... args) { event_.Raise(std::forward<Args>(args)...); }
  // Drops every handler; their subscriptions become inert.
  void Clear() { event_.Clear(); }
  [[nodiscard]] bool Empty() const { return event_.Empty(); }

 private:
  static Handler Guarded(Handler handler) {
    return [handler = std::move(handler)](Args... args) {
      try {
        handler(std::forward<Args>(args)...);
      } catch (const std::exception& error) {
        engine::Log::Exception(error);
      } catch (...) {
        engine::Log::Exception(std::current_exception());
      }
    };
  }

  engine::Event<Args...> event_;
};

}  // namespace ads
