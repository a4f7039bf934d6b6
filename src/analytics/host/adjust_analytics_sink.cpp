#include "analytics/host/adjust_analytics_sink.h"

#include "analytics/analytics_json.h"

namespace Calmorren::Analytics {

namespace {
// The value as the SDK takes it: text as is, booleans as "True"/"False", the rest in its JSON form.
std::string TextForm(const AnalyticsValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "True" : "False";
  std::string json;
  AppendJson(json, value);
  return json;
}
}  // namespace

void AdjustAnalyticsSink::Initialize() {
  if (initialized_) return;
  initialized_ = true;
  proxy_->InitAdjust();
}

void AdjustAnalyticsSink::SendEvent(AnalyticsEvent& analyticsEvent) {
  std::map<std::string, std::string> parameters;
  for (const char* key : kForwardedKeys) {
    const AnalyticsValue* value = analyticsEvent.Data.Find(key);
    if (value != nullptr && !std::holds_alternative<std::monostate>(*value)) parameters.emplace(key, TextForm(*value));
  }
  proxy_->SendAdjustEvent(analyticsEvent.Name, parameters);
}

}  // namespace Calmorren::Analytics
