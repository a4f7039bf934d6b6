/*
 * Turns each SDK call into one readable log line and keeps its data in memory for the accessors.
 * InitSdk is the turning point: config_ is empty before it, and the device id and the attribution
 * delegate both depend on config_. Parameters, push tokens, events and ad revenue are accepted
 * before or after the start.
 */
#include "platform/adjust/adjust_sdk.h"

#include <fmt/format.h>

#include <functional>

namespace platform::adjust {
namespace {

std::string Text(const std::optional<std::string>& value) { return value ? "\"" + *value + "\"" : "none"; }

// Stands for the id the service would assign this install.
std::string AdidFor(const AdjustConfig& config) {
  // The slash keeps "ab" + "c" apart from "a" + "bc". The same token and device id give the same
  // id within a run, padded with zeros to 16 hex digits.
  return fmt::format("{:016x}", std::hash<std::string>{}(config.appToken + "/" + config.externalDeviceId));
}

}  // namespace

void AdjustSdk::AddGlobalCallbackParameter(const std::string& key, const std::string& value) {
  globalParameters_.emplace_back(key, value);
  calls_.Add(fmt::format("addGlobalCallbackParameter {}={}", key, value));
}

void AdjustSdk::InitSdk(AdjustConfig config) {
  // The app token is a public id of the app, not a secret.
  calls_.Add(
      fmt::format("initSdk appToken={} environment={} externalDeviceId={} logLevel={} sendInBackground={} "
                  "preinstallTracking={} attConsentWaitingInterval={}s fbAppId={}",
                  config.appToken, config.environment == AdjustEnvironment::Sandbox ? "sandbox" : "production",
                  config.externalDeviceId, config.logLevel == AdjustLogLevel::Verbose ? "verbose" : "error",
                  config.sendInBackground, config.preinstallTracking, config.attConsentWaitingIntervalSeconds,
                  Text(config.fbAppId)));
  config_ = std::move(config);
  const std::string adid = AdidFor(*config_);
  // The list is emptied before the first waiter runs, so each is answered once. A waiter that
  // calls GetAdid again finds config_ set and gets its answer directly.
  for (auto& waiter : std::exchange(adidWaiters_, {})) waiter(adid);
}

void AdjustSdk::GetAdid(std::function<void(const std::string&)> callback) {
  calls_.Add("getAdid");
  if (config_) {
    callback(AdidFor(*config_));
  } else {
    adidWaiters_.push_back(std::move(callback));
  }
}

void AdjustSdk::SetPushToken(const std::optional<std::string>& token) {
  pushToken_ = token;
  // The log tells only whether a token was given; its text stays in pushToken_.
  calls_.Add(std::string("setPushToken ") + (token ? "(set)" : "none"));
}

void AdjustSdk::TrackEvent(const AdjustEvent& event) {
  std::string parameters;
  // Each pair brings its own leading space, so an event without parameters leaves no trailing
  // blank.
  for (const auto& [key, value] : event.callbackParameters) parameters += fmt::format(" {}={}", key, value);
  calls_.Add(fmt::format("trackEvent token={} revenue={} currency={} deduplicationId={}{}", event.token,
                         event.revenue ? fmt::format("{}", *event.revenue) : "none", Text(event.currency),
                         Text(event.deduplicationId), parameters));
  events_.push_back(event);
}

void AdjustSdk::TrackAdRevenue(const AdjustAdRevenue& adRevenue) {
  calls_.Add(fmt::format("trackAdRevenue source={} network={} adUnit={} placement={} revenue={} {}", adRevenue.source,
                         adRevenue.network, adRevenue.adUnit, adRevenue.placement, adRevenue.revenue,
                         adRevenue.currency));
  adRevenues_.push_back(adRevenue);
}

void AdjustSdk::DeliverAttribution(const AdjustAttribution& attribution) {
  calls_.Add(fmt::format("attribution network={} campaign={}", Text(attribution.network), Text(attribution.campaign)));
  // The delivery is logged even when no started SDK or delegate is there to receive it.
  if (config_ && config_->attributionChangedDelegate) config_->attributionChangedDelegate(attribution);
}

}  // namespace platform::adjust
