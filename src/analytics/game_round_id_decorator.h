#pragma once

#include <memory>
#include <string>

#include "analytics/api/analytics_plugins.h"
#include "analytics/api/i_analytics_proxy.h"

namespace Calmorren::Analytics {

// Stamps Payload "game_round_id" on every event from "Game_Start" to
// "Game_End". The id lives in the persisted analytics data, so a round
// survives a restart.
class GameRoundIdDecorator final : public IAnalyticsDecorator {
 public:
  explicit GameRoundIdDecorator(std::shared_ptr<IAnalyticsProxy> proxy) : _proxy(std::move(proxy)) {}
  void DecorateEvent(AnalyticsEvent& analyticsEvent) override;

  [[nodiscard]] std::string GameRoundId() const { return _proxy->GetAnalyticsData().GameRoundId; }
  void SetGameRoundId(std::string id);

 private:
  std::shared_ptr<IAnalyticsProxy> _proxy;
};

}  // namespace Calmorren::Analytics
