#pragma once

#include <string>

#include "analytics/game/level_reached_analytics_config.h"
#include "platform/adjust/adjust_sdk.h"

namespace analytics {

// Level-reached events go to the attribution service by their tokens.
class AdjustSdkEventTracker final : public IAdjustEventTracker {
 public:
  void TrackEvent(const std::string& adjustToken) override {
    sdk_.TrackEvent(platform::adjust::AdjustEvent(adjustToken));
  }

 private:
  platform::adjust::AdjustSdk sdk_;
};

}  // namespace analytics
