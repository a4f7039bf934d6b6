/*
 * Turns analytics events into Firebase log calls. Initialize claims the process-wide start-up,
 * subscribes to IDFA changes and starts the dependency check in the background; until that check
 * succeeds, events and user properties are dropped. SendEvent then applies the allow-list,
 * converts the Payload and adapts the name. The static ad revenue methods need no sink instance,
 * only the shared initializer, and they bypass both the allow-list and the name adaptation.
 */
#include "analytics/host/firebase_analytics_sink.h"

#include <type_traits>
#include <vector>

namespace Calmorren::Analytics {

namespace {

using platform::firebase::Parameter;

// The parameter a Payload value becomes; none for null and nested values.
std::optional<Parameter> ParameterOf(const std::string& key, const AnalyticsValue& value) {
  // The first matching branch decides the parameter type. Both integer widths become int64 and
  // both floating types become double, so a key keeps one numeric type whichever width the sender
  // used; booleans travel as text.
  return std::visit(
      [&](const auto& v) -> std::optional<Parameter> {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::string>) return Parameter{key, v};
        if constexpr (std::is_same_v<V, bool>) return Parameter{key, std::string(v ? "True" : "False")};
        if constexpr (std::is_same_v<V, std::int32_t> || std::is_same_v<V, std::int64_t>)
          return Parameter{key, static_cast<std::int64_t>(v)};
        if constexpr (std::is_same_v<V, float> || std::is_same_v<V, double>)
          return Parameter{key, static_cast<double>(v)};
        return std::nullopt;
      },
      value);
}

// The common parameters of the three ad revenue methods. The ad's own revenue goes under "value",
// with the currency fixed to USD.
std::vector<Parameter> AdRevenueParameters(const std::string& adProviderName, const std::string& networkName,
                                           const std::string& adUnit, const std::string& adFormat, double revenue) {
  return {{"ad_platform", adProviderName}, {"ad_source", networkName}, {"ad_unit_name", adUnit},
          {"ad_format", adFormat},         {"value", revenue},         {"currency", std::string("USD")}};
}

// One ad revenue event with a last parameter of its own.
void LogWith(FirebaseInitializer& firebase, const char* name, std::vector<Parameter> parameters, Parameter last) {
  if (!firebase.IsFirebaseAvailable()) return;
  // The vector was taken by value, so the extra parameter goes into this call's own list.
  parameters.push_back(std::move(last));
  firebase.Firebase().LogEvent(name, parameters);
}

}  // namespace

FirebaseAnalyticsSink::FirebaseAnalyticsSink(std::shared_ptr<IAnalyticsProxy> proxy,
                                             std::shared_ptr<FirebaseInitializer> firebase,
                                             std::shared_ptr<Logging::ILogger<>> logger)
    : proxy_(std::move(proxy)), firebase_(std::move(firebase)), logger_(std::move(logger)) {}

void FirebaseAnalyticsSink::Initialize() {
  // The claim lives in the shared initializer, so a second sink using it gets neither the
  // subscription nor another collection start, yet can still send events once Firebase is
  // available.
  if (!firebase_->SinkStartup().TryClaim()) return;
  idfaUpdated_ = proxy_->IdfaUpdated().Subscribe([this] { OnIdfaUpdated(); });
  // The initializer is passed as an argument, not captured: coroutine parameters are copied into
  // the coroutine's frame, whereas captures would sit in this temporary lambda, which is gone once
  // the statement ends while the check may still be pending.
  [](std::shared_ptr<FirebaseInitializer> firebase) -> engine::Task<> {
    if (co_await firebase->Init()) firebase->Firebase().SetAnalyticsCollectionEnabled(true);
  }(firebase_)
                                                           .Forget();
}

bool FirebaseAnalyticsSink::IsAllowed(const std::string& name) const {
  // No list lets everything through; an empty one lets nothing through.
  const FirebaseConfig config = proxy_->GetFirebaseConfig();
  return !config.EventAllowlist || config.EventAllowlist->contains(name);
}

std::string FirebaseAnalyticsSink::AdaptName(const std::string& name) {
  // The cut counts bytes and comes first; the replacement is one for one, so the length stays
  // within the limit. "Level-Up [x]" becomes "Level_Up__x_".
  std::string adapted = name.substr(0, kEventNameLimit);
  for (char& c : adapted)
    if (c == ' ' || c == '-' || c == '[' || c == ']') c = '_';
  return adapted;
}

void FirebaseAnalyticsSink::SendEvent(AnalyticsEvent& analyticsEvent) {
  // The allow-list is matched against the original name, before adaptation, so its entries need
  // the original spaces and dashes and the uncut length.
  if (!firebase_->IsFirebaseAvailable() || !IsAllowed(analyticsEvent.Name)) return;
  if (auto* verbose = logger_->Verbose()) verbose->Log("Logging Firebase event: " + analyticsEvent.Name);
  std::vector<Parameter> parameters;
  if (analyticsEvent.Payload) parameters.reserve(analyticsEvent.Payload->entries().size());
  // An event without a Payload is still logged, with no parameters; values that have no parameter
  // form are left out one by one.
  if (analyticsEvent.Payload)
    for (const auto& [key, value] : analyticsEvent.Payload->entries())
      if (auto parameter = ParameterOf(key, value)) parameters.push_back(std::move(*parameter));
  firebase_->Firebase().LogEvent(AdaptName(analyticsEvent.Name), parameters);
}

void FirebaseAnalyticsSink::SetUserProperty(const std::string& key, const std::string& value) {
  if (firebase_->IsFirebaseAvailable()) firebase_->Firebase().SetUserProperty(key, value);
}

void FirebaseAnalyticsSink::OnIdfaUpdated() {
  // A change that leaves the IDFA unauthorized logs nothing.
  if (firebase_->IsFirebaseAvailable() && proxy_->IsIdfaAuthorized()) firebase_->Firebase().LogEvent("user_att_opt_in");
}

void FirebaseAnalyticsSink::SendAdRevenue(FirebaseInitializer& firebase, const std::string& adProviderName,
                                          const std::string& networkName, const std::string& adUnit,
                                          const std::string& adFormat, double revenue) {
  if (!firebase.IsFirebaseAvailable()) return;
  const auto parameters = AdRevenueParameters(adProviderName, networkName, adUnit, adFormat, revenue);
  // One call logs six events with identical parameters, so their values must not be summed across
  // names.
  for (const char* name : {"client_ad_revenue", "client_ad_revenue_2", "client_ad_revenue_3", "client_ad_revenue_4",
                           "client_ad_revenue_5", "ad_impression"})
    firebase.Firebase().LogEvent(name, parameters);
}

void FirebaseAnalyticsSink::SendCcrtCumulativeEvent(FirebaseInitializer& firebase, const std::string& adProviderName,
                                                    const std::string& networkName, const std::string& adUnit,
                                                    const std::string& adFormat, double revenue, double threshold) {
  // Here "revenue" carries the threshold; the ad's own revenue is under "value".
  LogWith(firebase, "ccrtcumulative", AdRevenueParameters(adProviderName, networkName, adUnit, adFormat, revenue),
          {"revenue", threshold});
}

void FirebaseAnalyticsSink::SendCctrEvent(FirebaseInitializer& firebase, const std::string& adProviderName,
                                          const std::string& networkName, const std::string& adUnit,
                                          const std::string& adFormat, double revenue, double cumulativeRevenue) {
  // "cumulative_revenue" carries the running total passed by the caller, next to this ad's
  // "value".
  LogWith(firebase, "CustomClientRevenueThresholdReached",
          AdRevenueParameters(adProviderName, networkName, adUnit, adFormat, revenue),
          {"cumulative_revenue", cumulativeRevenue});
}

}  // namespace Calmorren::Analytics
