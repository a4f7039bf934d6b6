/*
 * Filters events by a remote list and passes the matches to the proxy's AppsFlyer calls.
 * Initialize fills the list once, so it must run before SendEvent, which drops everything while
 * the list is empty. SendEvent adapts the name, looks up its lower-case form, and sends a purchase
 * call ahead of the plain event when the category asks for it.
 */
#include "analytics/host/apps_flyer_analytics_sink.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace Calmorren::Analytics {

namespace {

// A missing key throws, while a value that is present but not text, null included, gives nullopt,
// which the caller turns into an empty string.
std::optional<std::string> TextOrNone(const AnalyticsEvent& event, const std::string& key) {
  const AnalyticsValue* value = event.Data.Find(key);
  if (value == nullptr) throw std::invalid_argument("purchase event without Data " + key);
  if (const auto* text = std::get_if<std::string>(value)) return *text;
  return std::nullopt;
}

bool HasCategory(const AnalyticsEvent& event, const std::string& category) {
  return event.Categories && std::ranges::find(*event.Categories, category) != event.Categories->end();
}

}  // namespace

AppsFlyerAnalyticsSink::AppsFlyerAnalyticsSink(std::shared_ptr<IAnalyticsProxy> proxy,
                                               std::shared_ptr<ProcessOnce> startup)
    : proxy_(std::move(proxy)), startup_(std::move(startup)) {}

void AppsFlyerAnalyticsSink::Initialize() {
  const AnalyticsConfigData config = proxy_->GetConfigData();
  // The list form wins; the comma-separated text is read only when the list is empty.
  if (!config.AppsflyerEventAllowlist.empty()) {
    eventWhitelist_ = {config.AppsflyerEventAllowlist.begin(), config.AppsflyerEventAllowlist.end()};
  } else if (!config.AppsflyerEventWhitelist.empty()) {
    // Pieces are kept as written, empty ones too.
    const std::string& text = config.AppsflyerEventWhitelist;
    for (std::size_t start = 0;;) {
      const std::size_t comma = text.find(',', start);
      // For the last piece comma is npos, and substr clamps the huge count to the end of the text.
      // "a,,b" yields "a", "" and "b".
      eventWhitelist_.insert(text.substr(start, comma - start));
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
  }
  if (startup_->TryClaim()) proxy_->InitAppsFlyer();
}

std::string AppsFlyerAnalyticsSink::AdaptName(const std::string& name) {
  // A name made only of '_' and spaces has nothing left and returns empty. "_Level Up's " becomes
  // "Level_Ups".
  const std::size_t first = name.find_first_not_of("_ ");
  if (first == std::string::npos) return {};
  std::string adapted = name.substr(first, name.find_last_not_of("_ ") - first + 1);
  std::ranges::replace(adapted, ' ', '_');
  std::erase(adapted, '\'');
  return adapted;
}

void AppsFlyerAnalyticsSink::SendEvent(AnalyticsEvent& analyticsEvent) {
  const std::string name = AdaptName(analyticsEvent.Name);
  if (name.empty()) return;
  // Lower case serves the lookup only; the name sent keeps its case. List entries are compared as
  // stored, so only lower-case ones can match.
  std::string lower = name;
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (!eventWhitelist_.contains(lower)) return;
  if (HasCategory(analyticsEvent, "AppFlyerPurchase")) {
    const auto currency = TextOrNone(analyticsEvent, "currencyIsoCode");
    // Revenue must hold a Decimal; an integer or double throws like a missing value. All checks
    // come before the purchase call, so a malformed purchase sends nothing.
    const AnalyticsValue* revenue = analyticsEvent.Data.Find("revenue");
    const auto* amount = revenue ? std::get_if<Decimal>(revenue) : nullptr;
    if (amount == nullptr) throw std::invalid_argument("purchase event whose Data revenue is no decimal amount");
    const auto contentType = TextOrNone(analyticsEvent, "contentType");
    proxy_->SendAppsFlyerPurchaseEvent(currency.value_or(""), *amount, contentType.value_or(""));
  }
  proxy_->SendAppsFlyerEvent(name);
}

}  // namespace Calmorren::Analytics
