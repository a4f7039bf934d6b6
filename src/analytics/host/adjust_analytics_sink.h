#pragma once

#include <array>
#include <memory>

#include "analytics/api/analytics_plugins.h"
#include "analytics/api/i_analytics_proxy.h"

namespace Calmorren::Analytics {

// Forwards every event to the proxy's Adjust operation with its screen and
// argument Data as text.
class AdjustAnalyticsSink final : public IAnalyticsSink {
 public:
  static constexpr std::array<const char*, 5> kForwardedKeys{"screen_name", "argument_type", "argument_value",
                                                             "game_type", "subgame"};

  explicit AdjustAnalyticsSink(std::shared_ptr<IAnalyticsProxy> proxy) : proxy_(std::move(proxy)) {}

  void Initialize() override;
  void SendEvent(AnalyticsEvent& analyticsEvent) override;

 private:
  bool initialized_ = false;
  std::shared_ptr<IAnalyticsProxy> proxy_;
};

}  // namespace Calmorren::Analytics
