#pragma once

#include "liveops/core/service_locator.h"

namespace Calmorren::LiveOps {

// Builds one live-ops module from the services the facade registered and
// registers what it offers. Installers run once, in order, at the end of
// the facade's construction.
class IInstaller {
 public:
  virtual ~IInstaller() = default;
  virtual void Install(ServiceLocator& serviceLocator) = 0;
};

}  // namespace Calmorren::LiveOps
