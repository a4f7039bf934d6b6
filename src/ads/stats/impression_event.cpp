/*
 * Recognises ad impressions among analytics events and extracts what revenue tracking needs. From
 * matches the event name against a table that also supplies the format name, then insists on a
 * revenue that Amount can read. The text fields may be missing without rejecting the event.
 */
#include "ads/stats/impression_event.h"

#include <utility>

namespace ads {
namespace {

using Calmorren::Analytics::AnalyticsMap;
using Calmorren::Analytics::AnalyticsValue;

constexpr std::pair<std::string_view, std::string_view> kFormats[] = {{"Ad_Impression_Banner", "banner"},
                                                                      {"Ad_Impression_Interstitial", "interstitial"},
                                                                      {"Ad_Impression_Rewarded", "rewardedVideo"}};

// A value of another type, such as a number, reads the same as a missing key.
std::optional<std::string> Text(const AnalyticsMap& payload, const std::string& key) {
  const AnalyticsValue* value = payload.Find(key);
  if (value == nullptr || !std::holds_alternative<std::string>(*value)) return std::nullopt;
  return std::get<std::string>(*value);
}

std::optional<RevenueAmount> Amount(const AnalyticsValue& value) {
  // A decimal is parsed from its digits and so avoids the detour through a binary double.
  if (const auto* decimal = std::get_if<Calmorren::Analytics::Decimal>(&value))
    return RevenueAmount::Parse(decimal->text());
  if (const auto* number = std::get_if<double>(&value)) return RevenueAmount::FromDollars(*number);
  // Widening keeps the float's own error: 0.1f is about 0.10000000149, which becomes 0.100000001
  // dollars.
  if (const auto* number = std::get_if<float>(&value)) return RevenueAmount::FromDollars(*number);
  if (const auto* number = std::get_if<std::int32_t>(&value)) return RevenueAmount::FromDollars(*number);
  if (const auto* number = std::get_if<std::int64_t>(&value))
    return RevenueAmount::FromDollars(static_cast<double>(*number));
  return std::nullopt;
}

}  // namespace

std::optional<ImpressionEvent> ImpressionEvent::From(const Calmorren::Analytics::AnalyticsEvent& event) {
  const auto format = std::ranges::find(kFormats, event.Name, [](const auto& entry) { return entry.first; });
  if (format == std::end(kFormats) || !event.Payload) return std::nullopt;
  const AnalyticsValue* revenue = event.Payload->Find("revenue");
  if (revenue == nullptr) return std::nullopt;
  const auto amount = Amount(*revenue);
  // A revenue of an unsupported type, such as a string, or a decimal that Parse refuses drops the
  // impression as well.
  if (!amount) return std::nullopt;
  return ImpressionEvent{std::string(format->second), Text(*event.Payload, "mediation"),
                         Text(*event.Payload, "network"), Text(*event.Payload, "adunit"), *amount};
}

}  // namespace ads
