#pragma once

#include <string>

#include "backend/api/attribution_data.h"
#include "engine/async/task.h"
#include "engine/runtime/event.h"

namespace Calmorren::Attribution {

// The player's install attribution, kept across runs; the game server
// reconnects when it changes and sends it with every handshake.
class IAttributionManager {
 public:
  using AttributionChangedEvent = engine::Event<const GameServer::Data::AttributionData&>;

  virtual ~IAttributionManager() = default;

  virtual AttributionChangedEvent& AttributionChanged() = 0;
  // The stored record, read anew on every call; empty until one arrives.
  [[nodiscard]] virtual GameServer::Data::AttributionData Attribution() = 0;
  virtual void Initialize() = 0;
  // The attribution service's id of this device, once it has one.
  virtual engine::Task<std::string> GetId() = 0;
};

}  // namespace Calmorren::Attribution
