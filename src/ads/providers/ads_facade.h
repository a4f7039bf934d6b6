#pragma once

#include <memory>
#include <string>

#include "ads/api/ad_stats.h"
#include "ads/api/ads_config.h"
#include "ads/host/i_proxy.h"
#include "ads/stats/ad_analytics.h"
#include "ads/stats/coroutine_helper.h"

namespace ads {

class IAdUnit;
class IAdUnitSettings;

// What providers, ad units and slot loaders use of the ads facade.
class IAdsFacade {
 public:
  virtual ~IAdsFacade() = default;
  virtual IProxy& Proxy() = 0;
  // The configuration in force, read afresh on every call.
  [[nodiscard]] virtual const AdsConfig& Config() const = 0;
  virtual AnalyticsHelper& Analytics() = 0;
  virtual AdStats& Stats() = 0;
  virtual ICoroutineHelper& CoroutineHelper() = 0;
  // Pushes the publisher signals to the networks before a request.
  virtual void SetPublisherSignals() = 0;
  // Hides the banner while a full-screen house video plays, and lets it
  // show again afterwards when it should.
  virtual void SuppressBanner() = 0;
  virtual void UnsuppressBanner() = 0;
  // A unit of the provider named `mediation`; null when none carries that
  // name.
  virtual std::shared_ptr<IAdUnit> GetInterstitialAdUnit(const std::string& mediation, const std::string& adUnitId,
                                                         const std::string& tag,
                                                         std::shared_ptr<IAdUnitSettings> settings) = 0;
  virtual std::shared_ptr<IAdUnit> GetRewardedAdUnit(const std::string& mediation, const std::string& adUnitId,
                                                     const std::string& tag,
                                                     std::shared_ptr<IAdUnitSettings> settings) = 0;
};

}  // namespace ads
