#pragma once

#include <cstddef>
#include <memory>

#include "engine/runtime/player_loop.h"

namespace engine {

namespace detail {
struct WebRequestState;
}

// The loop service that drives every web request of its loop: once per
// frame, early in the Tasks phase, it moves the transfers along without
// blocking and completes the finished ones (their awaiters resume there).
// Destroying it (with the loop) aborts what is still in flight.
class WebRequestPump {
 public:
  explicit WebRequestPump(PlayerLoop& loop);
  ~WebRequestPump();
  WebRequestPump(const WebRequestPump&) = delete;
  WebRequestPump& operator=(const WebRequestPump&) = delete;

  static WebRequestPump& Of(PlayerLoop& loop) { return loop.Service<WebRequestPump>(); }
  void Start(const std::shared_ptr<detail::WebRequestState>& state);
  void Abort(detail::WebRequestState& state);
  // One round of transfers and completions (the frame handler calls it).
  void Pump();

  [[nodiscard]] std::size_t active_count() const;

 private:
  struct Impl;
  PlayerLoop& loop_;
  std::unique_ptr<Impl> impl_;
  PlayerLoop::HandlerId handler_ = 0;
};

}  // namespace engine
