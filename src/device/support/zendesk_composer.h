#pragma once

#include <memory>

#include "device/support/zendesk_manager.h"
#include "foundation/lifecycle/host_composer.h"

namespace Calmorren::Zendesk {

// Builds the support desk at start-up over the credentials file.
class ZendeskComposer final : public Host::Builder::IHostComposer {
 public:
  ZendeskComposer(ZendeskFieldSources sources, Logging::ILoggerFactory& loggerFactory,
                  std::shared_ptr<IZendeskAnalytics> analytics);

  [[nodiscard]] const std::shared_ptr<ZendeskManager>& ZendeskManager() const { return manager_; }

 private:
  std::shared_ptr<Zendesk::ZendeskManager> manager_;
};

}  // namespace Calmorren::Zendesk
