/*
 * Accepts screen, transaction and store reports and drops them, so code that needs an analytics
 * service can run without one. The class is left open for derivation: a double overrides the calls
 * it cares about and inherits silence for the others.
 */
#pragma once

#include <map>
#include <optional>
#include <string>

#include "analytics/api/i_analytics_service.h"

namespace test_support {

// An analytics facade that reports nothing; doubles override what they
// record.
class QuietAnalyticsService : public analytics::IAnalyticsService {
 public:
  void SendScreenShown(analytics::ScreenType, analytics::ScreenSourceType) override {}
  void ScreenInteraction(analytics::ScreenType, analytics::ScreenInteractionType) override {}
  void PowerUpTransaction(analytics::ScreenType, const std::string&, int, int, const std::string&,
                          const std::optional<analytics::PurchaseData>&) override {}
  // Neither coin call forwards to the other, so a double that has to see all coin movements must
  // override this one and the single-item one below.
  void CoinsTransaction(analytics::ScreenType, int, int, const std::string&,
                        const std::optional<analytics::PurchaseData>&,
                        const std::optional<std::map<std::string, int>>&) override {}
  void CoinsTransactionOneItem(analytics::ScreenType, int, int, const std::string&, int, const std::string&,
                               const std::optional<analytics::PurchaseData>&) override {}
  void LivesTransaction(analytics::ScreenType, int, int, const std::string&,
                        const std::optional<analytics::PurchaseData>&) override {}
  void StoreOpen(analytics::ScreenType) override {}
};

}  // namespace test_support
