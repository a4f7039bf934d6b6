#pragma once

#include "liveops/core/service_locator.h"

namespace Calmorren::LiveOps {

// A live-ops module: takes the services it needs from the locator and
// registers its own. The facade runs its installers in order at the end of
// its construction.
class IInstaller {
 public:
  virtual ~IInstaller() = default;
  virtual void Install(ServiceLocator& serviceLocator) = 0;
};

}  // namespace Calmorren::LiveOps
