#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/firebase/call_log.h"

namespace platform::adjust {

enum class AdjustEnvironment { Sandbox, Production };
enum class AdjustLogLevel { Verbose, Error };

// What the attribution service knows of how the app was installed.
struct AdjustAttribution {
  std::optional<std::string> trackerToken;
  std::optional<std::string> trackerName;
  std::optional<std::string> network;
  std::optional<std::string> campaign;
  std::optional<std::string> adgroup;
  std::optional<std::string> creative;
  std::optional<std::string> clickLabel;
  std::optional<std::string> costType;
  std::optional<double> costAmount;
  std::optional<std::string> costCurrency;
  std::optional<std::string> fbInstallReferrer;
};

struct AdjustConfig {
  std::string appToken;
  AdjustEnvironment environment = AdjustEnvironment::Production;
  std::string externalDeviceId;
  AdjustLogLevel logLevel = AdjustLogLevel::Error;
  bool sendInBackground = false;
  bool preinstallTracking = false;
  std::function<void(const AdjustAttribution&)> attributionChangedDelegate;
  int attConsentWaitingIntervalSeconds = 0;
  std::optional<std::string> fbAppId;
};

struct AdjustEvent {
  explicit AdjustEvent(std::string eventToken) : token(std::move(eventToken)) {}
  void SetRevenue(double amount, std::string currencyCode) {
    revenue = amount;
    currency = std::move(currencyCode);
  }
  void AddCallbackParameter(std::string key, std::string value) {
    callbackParameters.emplace_back(std::move(key), std::move(value));
  }

  std::string token;
  std::optional<double> revenue;
  std::optional<std::string> currency;
  std::optional<std::string> deduplicationId;
  std::vector<std::pair<std::string, std::string>> callbackParameters;
};

struct AdjustAdRevenue {
  std::string source;
  std::string network;
  std::string adUnit;
  std::string placement;
  double revenue = 0;
  std::string currency;
};

// The desktop stand-in of the attribution SDK. It records every call (as
// lines a person can read, optionally mirrored to a file) and keeps what it
// was told; a test or a person plays the service's side by delivering an
// attribution. Callbacks run on the caller's thread, which is the main one.
class AdjustSdk {
 public:
  void AddGlobalCallbackParameter(const std::string& key, const std::string& value);
  void InitSdk(AdjustConfig config);
  // Answers at once with the device id once the SDK was started; a call
  // before that is answered by the start.
  void GetAdid(std::function<void(const std::string&)> callback);
  void SetPushToken(const std::optional<std::string>& token);
  void TrackEvent(const AdjustEvent& event);
  void TrackAdRevenue(const AdjustAdRevenue& adRevenue);

  // The service's side: hands `attribution` to the started SDK's delegate.
  void DeliverAttribution(const AdjustAttribution& attribution);

  [[nodiscard]] bool started() const { return config_.has_value(); }
  [[nodiscard]] const std::optional<AdjustConfig>& config() const { return config_; }
  [[nodiscard]] const std::vector<std::pair<std::string, std::string>>& globalCallbackParameters() const {
    return globalParameters_;
  }
  [[nodiscard]] const std::optional<std::string>& pushToken() const { return pushToken_; }
  [[nodiscard]] const std::vector<AdjustEvent>& trackedEvents() const { return events_; }
  [[nodiscard]] const std::vector<AdjustAdRevenue>& trackedAdRevenues() const { return adRevenues_; }
  [[nodiscard]] firebase::CallLog& calls() { return calls_; }
  [[nodiscard]] const firebase::CallLog& calls() const { return calls_; }

 private:
  std::optional<AdjustConfig> config_;
  std::vector<std::pair<std::string, std::string>> globalParameters_;
  std::vector<std::function<void(const std::string&)>> adidWaiters_;
  std::optional<std::string> pushToken_;
  std::vector<AdjustEvent> events_;
  std::vector<AdjustAdRevenue> adRevenues_;
  firebase::CallLog calls_;
};

}  // namespace platform::adjust
