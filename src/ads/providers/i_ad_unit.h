#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ads/api/ad_info.h"
#include "ads/api/ad_stats.h"
#include "ads/api/safe_event.h"
#include "ads/providers/ad_unit_settings.h"
#include "ads/providers/cpm_floor_provider.h"
#include "ads/providers/error_info.h"
#include "foundation/date_time.h"

namespace ads {

// One ad-unit id of one provider: idle, loading, loaded or showing. A
// request is refused while loading or loaded; the waterfall and its
// retries belong to the slot loader. After Destroy it hears nothing and
// raises nothing.
class IAdUnit {
 public:
  using RequestSlotIdRef = std::shared_ptr<const AdStats::RequestSlotId>;

  virtual ~IAdUnit() = default;

  virtual SafeEvent<IAdUnit&, const AdInfo&>& OnLoaded() = 0;
  virtual SafeEvent<IAdUnit&, const ErrorInfo&>& OnFailedToLoad() = 0;
  virtual SafeEvent<IAdUnit&, const AdInfo&>& OnShown() = 0;
  virtual SafeEvent<IAdUnit&, const AdInfo&>& OnClicked() = 0;
  virtual SafeEvent<IAdUnit&, const AdInfo&>& OnHidden() = 0;
  virtual SafeEvent<IAdUnit&, const ErrorInfo&>& OnFailedToDisplay() = 0;
  virtual SafeEvent<IAdUnit&>& OnExpired() = 0;

  [[nodiscard]] virtual const IAdUnitSettings& Settings() const = 0;
  // The settings give an id.
  [[nodiscard]] virtual bool IsConfigured() const = 0;
  [[nodiscard]] virtual bool IsLoading() const = 0;
  [[nodiscard]] virtual bool IsLoaded() const = 0;
  // Cleared by the provider's expiry check.
  virtual void SetIsLoaded(bool loaded) = 0;
  [[nodiscard]] virtual const std::string& Tag() const = 0;
  [[nodiscard]] virtual const std::string& AdUnitId() const = 0;
  // The loaded or showing ad; the empty one of AdUnitId when none.
  [[nodiscard]] virtual const ads::AdInfo& AdInfo() const = 0;
  [[nodiscard]] virtual double RankingRevenue() const = 0;
  [[nodiscard]] virtual std::string RankingRevenueDescription() const = 0;
  // The provider's name.
  [[nodiscard]] virtual const std::string& Mediation() const = 0;
  // "interstitial" or "rewarded".
  [[nodiscard]] virtual std::string AnalyticsType() const = 0;
  // The floor of the last request, -1 for none.
  [[nodiscard]] virtual float CpmFloor() const = 0;
  [[nodiscard]] virtual ads::CpmFloorProvider* CpmFloorProvider() const = 0;
  virtual void SetCpmFloorProvider(std::shared_ptr<ads::CpmFloorProvider> provider) = 0;
  [[nodiscard]] virtual int FunnelId() const = 0;
  virtual void SetFunnelId(int funnelId) = 0;
  // Written by the slot loader that owns the unit.
  [[nodiscard]] virtual const std::string& AdSlotId() const = 0;
  virtual void SetAdSlotId(std::string adSlotId) = 0;
  virtual void SetRequestSlotId(RequestSlotIdRef requestSlotId) = 0;
  [[nodiscard]] virtual Calmorren::DateTime RequestStartedTime() const = 0;

  // Asks the provider for an ad; `retryCount` is the slot's retries so far.
  virtual void Request(int retryCount) = 0;
  virtual void CheckIfExpired() = 0;
  // `onClosed` gets true for an ended interstitial, the reward flag for a
  // rewarded video.
  virtual void Show(std::function<void(bool)> onClosed) = 0;
  virtual void Destroy() = 0;

  // (mediation,"id",int) or (mediation,"id",rv), as the logs write it.
  [[nodiscard]] virtual std::string ToString() const = 0;
};

}  // namespace ads
