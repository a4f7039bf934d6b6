#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/json_codec.h"
#include "liveops/api/live_ops_trigger.h"
#include "liveops/api/trigger_request.h"

namespace Calmorren::LiveOps {

// Queues triggers (saved at once) and starts the campaigns requests that
// send them. Never throws for a failed request: the queue keeps the trigger.
class ITriggersFacade {
 public:
  virtual ~ITriggersFacade() = default;
  // A null `arguments` is sent as an empty object.
  virtual TriggerRequest SendTrigger(const std::string& name, std::optional<Serialization::Json> arguments) = 0;
  virtual TriggerRequest SendTrigger(const ILiveOpsTrigger& trigger) = 0;
  // Queues every trigger in order, then starts one send.
  virtual std::vector<TriggerRequest> SendTriggers(const std::vector<const ILiveOpsTrigger*>& triggers) = 0;
};

}  // namespace Calmorren::LiveOps
