#pragma once

#include <memory>
#include <string>

#include "analytics/api/analytics_plugins.h"
#include "analytics/api/i_analytics_proxy.h"
#include "analytics/host/firebase_initializer.h"
#include "engine/runtime/event.h"

namespace Calmorren::Analytics {

// Hands events to the platform analytics SDK once its dependency check
// succeeded: the name adapted to the SDK's rules, the Payload as typed
// parameters. Events before that are not buffered.
class FirebaseAnalyticsSink final : public IAnalyticsSink {
 public:
  static constexpr std::size_t kEventNameLimit = 40;

  FirebaseAnalyticsSink(std::shared_ptr<IAnalyticsProxy> proxy, std::shared_ptr<FirebaseInitializer> firebase,
                        std::shared_ptr<Logging::ILogger<>> logger);

  void Initialize() override;
  void SendEvent(AnalyticsEvent& analyticsEvent) override;
  void SetUserProperty(const std::string& key, const std::string& value);

  // Ad revenue under the SDK's own event names; nothing while it is unavailable.
  static void SendAdRevenue(FirebaseInitializer& firebase, const std::string& adProviderName,
                            const std::string& networkName, const std::string& adUnit, const std::string& adFormat,
                            double revenue);
  static void SendCcrtCumulativeEvent(FirebaseInitializer& firebase, const std::string& adProviderName,
                                      const std::string& networkName, const std::string& adUnit,
                                      const std::string& adFormat, double revenue, double threshold);
  static void SendCctrEvent(FirebaseInitializer& firebase, const std::string& adProviderName,
                            const std::string& networkName, const std::string& adUnit, const std::string& adFormat,
                            double revenue, double cumulativeRevenue);

  // Space, '-', '[' and ']' become '_', cut to the SDK's limit.
  static std::string AdaptName(const std::string& name);

 private:
  [[nodiscard]] bool IsAllowed(const std::string& name) const;
  void OnIdfaUpdated();

  std::shared_ptr<IAnalyticsProxy> proxy_;
  std::shared_ptr<FirebaseInitializer> firebase_;
  std::shared_ptr<Logging::ILogger<>> logger_;
  engine::Subscription idfaUpdated_;
};

}  // namespace Calmorren::Analytics
