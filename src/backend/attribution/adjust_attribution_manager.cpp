/*
 * Feeds the attribution SDK from two directions: Initialize starts it from the loaded settings,
 * and SendEvent turns analytics events into SDK events or revenue reports. Apart from ad revenue,
 * events go through CreateEvent, which looks up the SDK token for a name in the remote map and
 * drops the event when there is none. The SDK answers through callbacks: one completes the task
 * behind GetId, the other compares new attribution with the stored record, then saves and
 * announces a change. Payload values pass through the text helpers at the top, which throw on
 * input they cannot convert.
 */
#include "backend/attribution/adjust_attribution_manager.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>
#include <variant>

namespace Calmorren::Attribution {
namespace {

using platform::adjust::AdjustAttribution;

constexpr const char* kSettingsHint =
    "\nPlease go to `Edit -> ProjectSettings -> Calmorren -> Host -> Adjust` and configure settings";

// The value as the SDK takes text: texts as they are, numbers in their
// shortest culture-independent form, flags as "True"/"False".
std::string TextForm(const Analytics::AnalyticsValue& value) {
  return std::visit(
      [](const auto& held) -> std::string {
        using T = std::decay_t<decltype(held)>;
        if constexpr (std::is_same_v<T, std::string>) {
          return held;
        } else if constexpr (std::is_same_v<T, bool>) {
          // Must be tested before the arithmetic branch: bool is arithmetic too, and fmt would
          // write it as "true".
          return held ? "True" : "False";
        } else if constexpr (std::is_same_v<T, Analytics::Decimal>) {
          return held.text();
        } else if constexpr (std::is_arithmetic_v<T>) {
          return fmt::format("{}", held);
        } else {
          // An empty value (std::monostate) ends here, so callers that accept one test for it
          // first, as OptionalText and TrackRegularEvent do.
          throw std::invalid_argument("the value has no text form");
        }
      },
      value);
}

// A missing payload and a missing key both throw, but a key holding an empty value passes. The
// caller then decides: OptionalText turns it into nullopt, TextForm throws.
const Analytics::AnalyticsValue& RequiredPayload(const Analytics::AnalyticsEvent& event, const std::string& key) {
  const Analytics::AnalyticsValue* value = event.Payload ? event.Payload->Find(key) : nullptr;
  if (value == nullptr) throw std::invalid_argument(fmt::format("{} has no payload \"{}\"", event.Name, key));
  return *value;
}

std::optional<std::string> OptionalText(const Analytics::AnalyticsValue& value) {
  if (std::holds_alternative<std::monostate>(value)) return std::nullopt;
  return TextForm(value);
}

// Going through text gives decimals, numbers and numeric strings one path. from_chars ignores the
// locale and the whole text must be consumed: "4.99" gives 4.99, while "4.99 USD", "4,99", a
// leading space or an empty text throws.
double Amount(const Analytics::AnalyticsValue& value) {
  const std::string text = TextForm(value);
  double amount = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), amount);
  if (error != std::errc{} || end != text.data() + text.size())
    throw std::invalid_argument("revenue \"" + text + "\" is no number");
  return amount;
}

std::string AdRevenueSource(const std::string& mediation) {
  if (mediation == "max") return "applovin_max_sdk";
  if (mediation == "ironsource") return "ironsource_sdk";
  return "publisher_sdk";
}

// Null means the event is no ad impression; SendEvent uses that to skip the revenue report. Names
// must match exactly, including case.
const char* AdPlacement(const std::string& eventName) {
  if (eventName == "Ad_Impression_Banner") return "banner";
  if (eventName == "Ad_Impression_Interstitial") return "interstitial";
  if (eventName == "Ad_Impression_Rewarded") return "rewardedVideo";
  return nullptr;
}

std::string OrEmpty(const std::optional<std::string>& text) { return text.value_or(""); }

}  // namespace

std::map<std::string, std::string> AdjustAttributionExtensions::AsDictionary(const AdjustAttribution& attribution) {
  std::map<std::string, std::string> fields;
  const auto put = [&](const char* key, const std::optional<std::string>& value) {
    if (value) fields.emplace(key, *value);
  };
  put("TrackerToken", attribution.trackerToken);
  put("TrackerName", attribution.trackerName);
  put("Network", attribution.network);
  put("Campaign", attribution.campaign);
  put("Adgroup", attribution.adgroup);
  put("Creative", attribution.creative);
  put("ClickLabel", attribution.clickLabel);
  put("CostType", attribution.costType);
  if (attribution.costAmount) fields.emplace("CostAmount", fmt::format("{}", *attribution.costAmount));
  put("CostCurrency", attribution.costCurrency);
  put("FbInstallReferrer", attribution.fbInstallReferrer);
  return fields;
}

AdjustAttributionManager::AdjustAttributionManager(
    std::shared_ptr<AppInfo::IAppInfoProvider> appInfoProvider,
    std::shared_ptr<PushNotifications::IPushNotifications> pushNotifications, Sources sources,
    std::shared_ptr<platform::adjust::AdjustSdk> sdk, std::shared_ptr<Logging::ILogger<>> logger)
    : appInfoProvider_(std::move(appInfoProvider)),
      pushNotifications_(std::move(pushNotifications)),
      sources_(std::move(sources)),
      sdk_(std::move(sdk)),
      logger_(std::move(logger)) {}

GameServer::Data::AttributionData AdjustAttributionManager::Attribution() {
  return sources_.attributionData->Load().Result.value_or(GameServer::Data::AttributionData{});
}

void AdjustAttributionManager::Initialize() {
  // Two calls are normal: the hub starts its sinks and the composer's own Initialize forwards here
  // as well. Without this guard the SDK would be set up twice.
  if (initialized_) {
    Write(logger_->Info(), "Already initialized");
    return;
  }
  Write(logger_->Info(), "Initialize");
  const std::optional<AdjustConfig> config = sources_.config->Load().Result;
  if (!config) {
    Write(logger_->Warning(), std::string("Failed to initialize. Failed to load config") + kSettingsHint);
    return;
  }
  if (config->AppToken().empty()) {
    Write(logger_->Warning(), std::string("Failed to initialize. App token is not configured") + kSettingsHint);
    return;
  }
  const std::string externalId = appInfoProvider_->ExternalId();
  platform::adjust::AdjustConfig sdkConfig;
  sdkConfig.appToken = config->AppToken();
  sdkConfig.environment = config->_isSandboxEnabled ? platform::adjust::AdjustEnvironment::Sandbox
                                                    : platform::adjust::AdjustEnvironment::Production;
  sdkConfig.externalDeviceId = externalId;
  sdkConfig.logLevel = config->_isVerboseLogsEnabled ? platform::adjust::AdjustLogLevel::Verbose
                                                     : platform::adjust::AdjustLogLevel::Error;
  sdkConfig.sendInBackground = true;
  sdkConfig.preinstallTracking = true;
  // The SDK keeps this callback, so it may fire after the manager is gone; the watch is tested
  // before `this` is touched.
  sdkConfig.attributionChangedDelegate = [this, watch = anchor_.Watch()](const AdjustAttribution& attribution) {
    if (watch) OnAttributionChanged(attribution);
  };
  sdkConfig.attConsentWaitingIntervalSeconds = kConsentWaitingIntervalSeconds;
  if (config->_facebookAppId && !config->_facebookAppId->empty()) sdkConfig.fbAppId = config->_facebookAppId;

  // Set before InitSdk, so the parameter is already in place when the SDK starts.
  sdk_->AddGlobalCallbackParameter("external_id", externalId);
  sdk_->InitSdk(std::move(sdkConfig));
  // Captures a copy of the completion source instead of `this`, so a late answer needs no living
  // manager. Until it arrives, a task from GetId stays pending.
  sdk_->GetAdid([deviceId = deviceId_](const std::string& adid) { deviceId.TrySetResult(adid); });
  const auto pushNotifications = pushNotifications_.lock();
  sdk_->SetPushToken(pushNotifications ? pushNotifications->PushToken() : std::nullopt);
  // Set only at the end: the early returns above leave it false, so a later call tries again.
  initialized_ = true;
}

void AdjustAttributionManager::OnAttributionChanged(const AdjustAttribution& attribution) {
  const GameServer::Data::AttributionData stored = Attribution();
  GameServer::Data::AttributionData changed{attribution.network, attribution.campaign,
                                            AdjustAttributionExtensions::AsDictionary(attribution)};
  // Only these two fields decide. A new creative or ad group under the same network and campaign
  // is neither saved nor announced, so the stored Fields can lag behind in such details. An absent
  // value and an empty one count as different, though both are logged as "".
  if (changed.MediaSource == stored.MediaSource && changed.Campaign == stored.Campaign) return;
  Write(logger_->Info(), "Attribution data changed \"{}\" -> \"{}\", \"{}\" -> \"{}\"", OrEmpty(stored.MediaSource),
        OrEmpty(changed.MediaSource), OrEmpty(stored.Campaign), OrEmpty(changed.Campaign));
  // Saved before the event is raised, so a listener that calls Attribution() can read the new
  // record. The event is raised without regard to the save's result.
  Data::LogIfSaveFailed(sources_.attributionData->Save(changed), "Attribution data");
  attributionChanged_.Raise(changed);
}

void AdjustAttributionManager::SendEvent(Analytics::AnalyticsEvent& analyticsEvent) {
  // No return here: an ad impression is reported as revenue and then also goes on as a regular
  // event if the map has a token for it. If its payload is bad, the throw skips both.
  if (const char* placement = AdPlacement(analyticsEvent.Name)) TrackAdRevenue(analyticsEvent, placement);
  if (analyticsEvent.Name == "IAP_Purchase_Track_Revenue") {
    TrackPurchase(analyticsEvent);
    return;
  }
  TrackRegularEvent(analyticsEvent);
}

void AdjustAttributionManager::TrackAdRevenue(const Analytics::AnalyticsEvent& analyticsEvent, const char* placement) {
  const std::string mediation = TextForm(RequiredPayload(analyticsEvent, "mediation"));
  platform::adjust::AdjustAdRevenue revenue;
  revenue.network = TextForm(RequiredPayload(analyticsEvent, "network"));
  revenue.adUnit = TextForm(RequiredPayload(analyticsEvent, "adunit"));
  revenue.revenue = Amount(RequiredPayload(analyticsEvent, "revenue"));
  revenue.source = AdRevenueSource(mediation);
  revenue.placement = placement;
  // The amount is passed on without conversion, so the payload's revenue has to be in dollars
  // already.
  revenue.currency = "USD";
  sdk_->TrackAdRevenue(revenue);
}

void AdjustAttributionManager::TrackPurchase(const Analytics::AnalyticsEvent& analyticsEvent) {
  // The payload is read before the token lookup, so a malformed purchase throws even when no token
  // is configured. The transaction id and currency may be empty, but their keys must be present.
  const std::optional<std::string> transactionId = OptionalText(RequiredPayload(analyticsEvent, "transaction_id"));
  const double revenue = Amount(RequiredPayload(analyticsEvent, "revenue"));
  const std::optional<std::string> currency = OptionalText(RequiredPayload(analyticsEvent, "currency_iso_code"));
  // The token map is searched for this name, not for the analytics name
  // "IAP_Purchase_Track_Revenue".
  constexpr const char* kPurchaseEventName = "iap_purchase";
  std::optional<platform::adjust::AdjustEvent> event = CreateEvent(kPurchaseEventName);
  if (!event) return;
  event->revenue = revenue;
  event->currency = currency;
  event->deduplicationId = transactionId;
  Send(kPurchaseEventName, *event);
}

void AdjustAttributionManager::TrackRegularEvent(const Analytics::AnalyticsEvent& analyticsEvent) {
  std::optional<platform::adjust::AdjustEvent> event = CreateEvent(analyticsEvent.Name);
  if (!event) return;
  for (const char* key : kForwardedDataKeys) {
    const Analytics::AnalyticsValue* value = analyticsEvent.Data.Find(key);
    // These values come from Data, not from Payload as the revenue fields do. Missing and empty
    // ones are left out, since TextForm would throw on an empty one and lose the whole event.
    if (value != nullptr && !std::holds_alternative<std::monostate>(*value))
      event->AddCallbackParameter(key, TextForm(*value));
  }
  Send(analyticsEvent.Name, *event);
}

std::optional<platform::adjust::AdjustEvent> AdjustAttributionManager::CreateEvent(const std::string& name) {
  // Loaded for each event, so a changed remote map applies from the next one. The local must stay
  // alive while `tokens` is used, because that pointer leads into it.
  const std::optional<AdjustRemoteConfig> config = sources_.remoteConfig->Load().Result;
  const EventTokenMap* tokens = AdjustRemoteConfigExtensions::GetEventTokenMap(config);
  if (!tokens) {
    Write(logger_->Warning(), "Token remap config is not configured");
    return std::nullopt;
  }
  const auto found = tokens->find(name);
  if (found == tokens->end()) {
    Write(logger_->Verbose(), "No token found for event \"{}\"", name);
    return std::nullopt;
  }
  return platform::adjust::AdjustEvent(found->second);
}

void AdjustAttributionManager::Send(const std::string& name, const platform::adjust::AdjustEvent& event) {
  Write(logger_->Info(), "Send event: \"{}\" -> \"{}\"", name, event.token);
  sdk_->TrackEvent(event);
}

}  // namespace Calmorren::Attribution
