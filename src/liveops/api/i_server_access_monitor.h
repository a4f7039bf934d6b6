#pragma once

#include "engine/async/task.h"

namespace Calmorren::LiveOps {

// Whether live-ops replies were 2xx. Waits never time out; a run without
// replies leaves them pending.
class IServerAccessMonitor {
 public:
  virtual ~IServerAccessMonitor() = default;
  // Called after every reply with whether its status was 2xx.
  virtual void SetServerAccessed(bool serverAccessed) = 0;
  // The success of the next reply after the call.
  virtual engine::Task<bool> CheckServerAccessAsync() = 0;
  // The success of this run's first reply (waiting for it if none came).
  virtual engine::Task<bool> CheckPreviousServerAccessAsync() = 0;
};

}  // namespace Calmorren::LiveOps
