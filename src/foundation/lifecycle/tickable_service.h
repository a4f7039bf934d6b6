#pragma once

#include "engine/runtime/event.h"
#include "foundation/lifecycle/lifecycle_events.h"

namespace Calmorren::Tickable {

class ITickableService {
 public:
  virtual ~ITickableService() = default;
  virtual engine::Event<>& SecondElapsed() = 0;
};

// Gathers scaled frame time and raises SecondElapsed at most once a frame,
// when a second has gathered, keeping the remainder.
class TickableService final : public ITickableService {
 public:
  static constexpr int SecondsToMillisecondsMultiplier = 1000;

  // Subscribes for the service's whole life.
  explicit TickableService(AppLifecycle::ILifecycleEvents& lifecycleEvents);

  engine::Event<>& SecondElapsed() override { return secondElapsed_; }
  void OnUpdateEvent(float deltaTime);
  [[nodiscard]] float timer() const { return _timer; }

 private:
  engine::Event<> secondElapsed_;
  float _timer = 0;
  engine::Subscription update_;
};

}  // namespace Calmorren::Tickable
