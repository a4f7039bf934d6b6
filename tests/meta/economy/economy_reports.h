/*
 * Turns coin and lives transactions into one line of text each, so that a test can compare a whole
 * sequence of reports with a list of strings. Both kinds go through one formatter into one list,
 * which keeps their order relative to each other. The remaining analytics calls are accepted and
 * dropped.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "analytics/api/i_analytics_service.h"

namespace meta::testing {

// The coin and lives reports as "coins|lives screen amount balance source",
// with " iap" and " items" when those were passed.
class EconomyReports final : public analytics::IAnalyticsService {
 public:
  void SendScreenShown(analytics::ScreenType, analytics::ScreenSourceType) override {}
  void ScreenInteraction(analytics::ScreenType, analytics::ScreenInteractionType) override {}
  void PowerUpTransaction(analytics::ScreenType, const std::string&, int, int, const std::string&,
                          const std::optional<analytics::PurchaseData>&) override {}
  void CoinsTransaction(analytics::ScreenType screen, int amount, int after, const std::string& source,
                        const std::optional<analytics::PurchaseData>& purchase,
                        const std::optional<std::map<std::string, int>>& items) override {
    // Just the presence of a purchase or an item map is kept; their contents do not reach the
    // text.
    Record("coins", screen, amount, after, source, purchase.has_value(), items.has_value());
  }
  // Not recorded, so a coin change reported through this call does not show in `calls`.
  void CoinsTransactionOneItem(analytics::ScreenType, int, int, const std::string&, int, const std::string&,
                               const std::optional<analytics::PurchaseData>&) override {}
  void LivesTransaction(analytics::ScreenType screen, int amount, int balance, const std::string& source,
                        const std::optional<analytics::PurchaseData>& purchase) override {
    // Lives reports carry no item map, hence the fixed false.
    Record("lives", screen, amount, balance, source, purchase.has_value(), false);
  }
  void StoreOpen(analytics::ScreenType) override {}

  std::vector<std::string> calls;

 private:
  void Record(const char* kind, analytics::ScreenType screen, int amount, int balance, const std::string& source,
              bool purchase, bool items) {
    // A start grant of 100 coins reads "coins MenuScreen 100 100 free".
    calls.push_back(std::string(kind) + " " + analytics::ToString(screen) + " " + std::to_string(amount) + " " +
                    std::to_string(balance) + " " + source + (purchase ? " iap" : "") + (items ? " items" : ""));
  }
};

}  // namespace meta::testing
