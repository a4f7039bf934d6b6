#pragma once

#include <memory>

#include "analytics/api/i_analytics.h"
#include "analytics/api/i_meta_data_analytics.h"
#include "foundation/lifecycle/host_composer.h"

namespace app {

// The game's own composer in the SDK host: the analytics metadata store and
// its decorator on the hub's gameplay, interface, purchase, ads and session
// events, added before the hub starts.
class GameAnalyticDecoratorsComposer final : public Calmorren::Host::Builder::IHostComposer {
 public:
  explicit GameAnalyticDecoratorsComposer(std::shared_ptr<Calmorren::Analytics::IAnalytics> analytics);
  void Initialize() override;

  const std::shared_ptr<analytics::IMetaDataAnalytics> MetaDataAnalyticsSource;
};

}  // namespace app
