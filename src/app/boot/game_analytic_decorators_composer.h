#pragma once

#include <memory>

#include "analytics/api/i_analytics.h"
#include "analytics/game/meta_data_analytics_source.h"
#include "foundation/lifecycle/host_composer.h"

namespace app {

// The game's own composer in the SDK host: the analytics metadata store and
// its decorator on the hub's gameplay, interface, purchase, ads and session
// events, added before the hub starts. The store loads what the last run
// left as the composer is made: the hub's start-up events, sent while the
// analytics composer initialises (before this one), carry it already.
class GameAnalyticDecoratorsComposer final : public Calmorren::Host::Builder::IHostComposer {
 public:
  explicit GameAnalyticDecoratorsComposer(Calmorren::Analytics::IAnalytics& analytics);
  void Initialize() override {}

  const std::shared_ptr<analytics::MetaDataAnalyticsSource> MetaDataAnalyticsSource;
};

}  // namespace app
