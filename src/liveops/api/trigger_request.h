#pragma once

#include "engine/async/completion_source.h"
#include "engine/async/task.h"

namespace Calmorren::LiveOps {

// One queued trigger's completion: Task completes once a request that
// carried the trigger was answered 2xx. It never completes otherwise.
class TriggerRequest {
 public:
  [[nodiscard]] engine::Task<bool> Task() const { return Tcs.GetTask(); }
  engine::TaskCompletionSource<bool> Tcs;
};

}  // namespace Calmorren::LiveOps
