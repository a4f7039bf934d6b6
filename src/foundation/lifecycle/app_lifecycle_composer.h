#pragma once

#include <memory>

#include "foundation/lifecycle/host_composer.h"
#include "foundation/lifecycle/lifecycle_events.h"
#include "foundation/lifecycle/tickable_service.h"

namespace Calmorren::AppLifecycle {

// The lifecycle events on their own persistent object, and the one-second
// tick over them.
class AppLifecycleComposer final : public Host::Builder::IHostComposer {
 public:
  AppLifecycleComposer();

  [[nodiscard]] ILifecycleEvents& LifecycleEvents() const { return lifecycleEvents_; }
  [[nodiscard]] Tickable::ITickableService& TickableService() const { return *tickableService_; }

 private:
  ILifecycleEvents& lifecycleEvents_;
  std::unique_ptr<Tickable::TickableService> tickableService_;
};

}  // namespace Calmorren::AppLifecycle
