#pragma once

#include <chrono>

#include "foundation/lifecycle/lifecycle_events.h"
#include "foundation/lifecycle/system_date_time_provider.h"

namespace Calmorren::Testing {

// A UTC clock that moves only when told.
class FakeClock final : public DateTimeProvider::IDateTimeProvider {
 public:
  DateTime UtcNow() const override { return now; }
  void Advance(double seconds) {
    now = now + std::chrono::duration_cast<TimeSpan>(std::chrono::duration<double>(seconds));
  }
  DateTime now{2026, 3, 1, 12, 0, 0, DateTimeKind::Utc};
};

// Lifecycle events the test raises itself.
class FakeLifecycle final : public AppLifecycle::ILifecycleEvents {
 public:
  AppLifecycle::ApplicationPauseEventHandler& ApplicationPauseEvent() override { return pause; }
  AppLifecycle::ApplicationFocusEventHandler& ApplicationFocusEvent() override { return focus; }
  AppLifecycle::UpdateEventHandler& UpdateEvent() override { return update; }
  engine::Task<> AsyncYieldInstruction(AppLifecycle::YieldInstruction) override {
    return engine::Task<>::CompletedTask();
  }
  AppLifecycle::ApplicationPauseEventHandler pause;
  AppLifecycle::ApplicationFocusEventHandler focus;
  AppLifecycle::UpdateEventHandler update;
};

}  // namespace Calmorren::Testing
