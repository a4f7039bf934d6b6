#pragma once

#include <optional>

#include "engine/async/task.h"
#include "liveops/api/events/event_models.h"

namespace Calmorren::LiveOps {

// Which live-ops events are current. Never fails for lack of network: the
// server's answer when it is reachable, else the cached copy (none when
// nothing was ever cached), while a capped background refresh retries.
class IEventsModule {
 public:
  virtual ~IEventsModule() = default;
  virtual engine::Task<std::optional<EventsCurrentResponse>> LoadEvents() = 0;
};

}  // namespace Calmorren::LiveOps
