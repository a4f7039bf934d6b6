#pragma once

#include "engine/async/task.h"

namespace Calmorren::Analytics {

// The one start-up check of the platform analytics SDK, shared by every
// user of that SDK in the process (analytics and crash reports).
class IFirebaseInitializer {
 public:
  virtual ~IFirebaseInitializer() = default;
  // True when the SDK's dependencies are available; later calls share the first one's result.
  virtual engine::Task<bool> Init() = 0;
  [[nodiscard]] virtual bool IsFirebaseAvailable() const = 0;
};

}  // namespace Calmorren::Analytics
