#pragma once

#include <memory>
#include <string>

#include "ads/providers/ad_format.h"
#include "ads/providers/ad_provider.h"
#include "ads/providers/i_ad_unit.h"
#include "ads/stats/ad_analytics.h"
#include "engine/async/task.h"
#include "engine/runtime/cancellation.h"

namespace ads {

class IAdsFacade;

// The unit of one provider and format. Every accepted request counts in
// the run's statistics, takes a lifetime funnel id and sends its request
// event; it reaches the provider only once the provider is initialised.
// Every event it sends carries its id, tag, mediation, slot, funnel id and
// request-slot id. A load the provider leaves unanswered fails after
// kLoadTimeLimitSeconds of real time, so its slot never waits for good.
class AdUnit : public IAdUnit {
 public:
  static constexpr float kLoadTimeLimitSeconds = 60;

  AdUnit(AdFormat format, AdProvider& provider, IAdsFacade& adManager, std::string tag,
         std::shared_ptr<IAdUnitSettings> settings);
  AdUnit(const AdUnit&) = delete;
  AdUnit& operator=(const AdUnit&) = delete;
  ~AdUnit() override { Destroy(); }

  SafeEvent<IAdUnit&, const ads::AdInfo&>& OnLoaded() override { return onLoaded_; }
  SafeEvent<IAdUnit&, const ErrorInfo&>& OnFailedToLoad() override { return onFailedToLoad_; }
  SafeEvent<IAdUnit&, const ads::AdInfo&>& OnShown() override { return onShown_; }
  SafeEvent<IAdUnit&, const ads::AdInfo&>& OnClicked() override { return onClicked_; }
  SafeEvent<IAdUnit&, const ads::AdInfo&>& OnHidden() override { return onHidden_; }
  SafeEvent<IAdUnit&, const ErrorInfo&>& OnFailedToDisplay() override { return onFailedToDisplay_; }
  SafeEvent<IAdUnit&>& OnExpired() override { return onExpired_; }

  [[nodiscard]] const IAdUnitSettings& Settings() const override { return *settings_; }
  [[nodiscard]] bool IsConfigured() const override { return !settings_->AdUnitId().empty(); }
  [[nodiscard]] bool IsLoading() const override { return isLoading_; }
  [[nodiscard]] bool IsLoaded() const override { return isLoaded_; }
  void SetIsLoaded(bool loaded) override { isLoaded_ = loaded; }
  [[nodiscard]] const std::string& Tag() const override { return tag_; }
  [[nodiscard]] const std::string& AdUnitId() const override { return adUnitId_; }
  [[nodiscard]] const ads::AdInfo& AdInfo() const override { return adInfo_; }
  [[nodiscard]] double RankingRevenue() const override;
  [[nodiscard]] std::string RankingRevenueDescription() const override;
  [[nodiscard]] const std::string& Mediation() const override { return mediation_; }
  [[nodiscard]] std::string AnalyticsType() const override;
  [[nodiscard]] float CpmFloor() const override { return cpmFloor_; }
  [[nodiscard]] ads::CpmFloorProvider* CpmFloorProvider() const override { return cpmFloorProvider_.get(); }
  void SetCpmFloorProvider(std::shared_ptr<ads::CpmFloorProvider> provider) override;
  [[nodiscard]] int FunnelId() const override { return funnelId_; }
  void SetFunnelId(int funnelId) override { funnelId_ = funnelId; }
  [[nodiscard]] const std::string& AdSlotId() const override { return adSlotId_; }
  void SetAdSlotId(std::string adSlotId) override { adSlotId_ = std::move(adSlotId); }
  void SetRequestSlotId(RequestSlotIdRef requestSlotId) override { requestSlotId_ = std::move(requestSlotId); }
  [[nodiscard]] Calmorren::DateTime RequestStartedTime() const override { return requestStartedTime_; }

  void Request(int retryCount) override;
  void CheckIfExpired() override;
  void Show(std::function<void(bool)> onClosed) override;
  void Destroy() override;
  [[nodiscard]] std::string ToString() const override;

 protected:
  [[nodiscard]] IAdsFacade& AdManager() const { return adManager_; }
  // 1 unless a format ranks networks.
  [[nodiscard]] virtual double NetworkRankingMultiplier() const { return 1; }

 private:
  void Subscribe(AdProviderCallbacks& callbacks);
  void OnProviderLoaded(const ads::AdInfo& adInfo);
  void OnProviderFailedToLoad(const ErrorInfo& error);
  void OnProviderExpired();
  void LimitLoadTime();
  static engine::Task<> FailLoadAfterTimeLimit(AdUnit* unit, std::weak_ptr<int> loadNumber, int load,
                                               engine::CancellationToken token);
  void ResetAdInfo() { adInfo_ = ads::AdInfo::Empty(adUnitId_); }
  [[nodiscard]] double MillisecondsSinceRequest() const;
  void LogEvent(const std::string& eventName, AdPayload payload) const;

  AdFormat format_;
  AdProvider* provider_;
  IAdsFacade& adManager_;
  std::string tag_;
  std::shared_ptr<IAdUnitSettings> settings_;
  std::string mediation_;
  std::string adUnitId_;
  ads::AdInfo adInfo_;
  bool isLoading_ = false;
  bool isLoaded_ = false;
  int requestCount_ = 0;
  float cpmFloor_ = -1;
  std::shared_ptr<ads::CpmFloorProvider> cpmFloorProvider_;
  int funnelId_ = 0;
  std::string adSlotId_;
  RequestSlotIdRef requestSlotId_;
  Calmorren::DateTime requestStartedTime_;

  SafeEvent<IAdUnit&, const ads::AdInfo&> onLoaded_;
  SafeEvent<IAdUnit&, const ErrorInfo&> onFailedToLoad_;
  SafeEvent<IAdUnit&, const ads::AdInfo&> onShown_;
  SafeEvent<IAdUnit&, const ads::AdInfo&> onClicked_;
  SafeEvent<IAdUnit&, const ads::AdInfo&> onHidden_;
  SafeEvent<IAdUnit&, const ErrorInfo&> onFailedToDisplay_;
  SafeEvent<IAdUnit&> onExpired_;
  std::vector<engine::Subscription> providerSubscriptions_;
  // Counts the loads started; a time limit ends only its own. Gone with
  // the unit, which ends the limits still waiting.
  std::shared_ptr<int> loadNumber_ = std::make_shared<int>(0);
};

// Ranks by revenue × ranking multiplier × the remote multiplier of the
// ad's network.
class InterstitialAdUnit final : public AdUnit {
 public:
  InterstitialAdUnit(AdProvider& provider, IAdsFacade& adManager, std::string tag,
                     std::shared_ptr<IAdUnitSettings> settings)
      : AdUnit(AdFormat::Interstitial, provider, adManager, std::move(tag), std::move(settings)) {}

  [[nodiscard]] double NetworkRankingMultiplier() const override;
  [[nodiscard]] std::string RankingRevenueDescription() const override;
};

// Ranks by revenue × ranking multiplier; passes the reward flag on.
class RewardedVideoAdUnit final : public AdUnit {
 public:
  RewardedVideoAdUnit(AdProvider& provider, IAdsFacade& adManager, std::string tag,
                      std::shared_ptr<IAdUnitSettings> settings)
      : AdUnit(AdFormat::Rewarded, provider, adManager, std::move(tag), std::move(settings)) {}
};

}  // namespace ads
