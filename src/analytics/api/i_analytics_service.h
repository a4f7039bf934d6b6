#pragma once

#include <map>
#include <optional>
#include <string>

#include "analytics/api/screen_type.h"

namespace analytics {

// What a purchase adds to a transaction report.
struct PurchaseData {
  std::string Cost;
  std::string TransactionId;
  std::string ProductId;
};

// The game's analytics facade. Failures while sending are logged, never
// passed on.
class IAnalyticsService {
 public:
  virtual ~IAnalyticsService() = default;
  virtual void SendScreenShown(ScreenType screen, ScreenSourceType source) = 0;
  virtual void ScreenInteraction(ScreenType screen, ScreenInteractionType interaction) = 0;
  virtual void PowerUpTransaction(ScreenType screen, const std::string& powerUpName, int amount, int balance,
                                  const std::string& economySource, const std::optional<PurchaseData>& purchase) = 0;
  virtual void CoinsTransaction(ScreenType screen, int coinsAmount, int coinsAfter, const std::string& economySource,
                                const std::optional<PurchaseData>& purchase,
                                const std::optional<std::map<std::string, int>>& purchasedItems) = 0;
  virtual void CoinsTransactionOneItem(ScreenType screen, int coinsAmount, int coinsAfter,
                                       const std::string& purchasedItem, int itemCount,
                                       const std::string& economySource,
                                       const std::optional<PurchaseData>& purchase) = 0;
  // An amount of 0 sends nothing.
  virtual void LivesTransaction(ScreenType screen, int amount, int balanceAfter, const std::string& economySource,
                                const std::optional<PurchaseData>& purchase) = 0;
  virtual void StoreOpen(ScreenType screen) = 0;
  // Facades that do not report these keep the empty defaults.
  virtual void StoreClose(ScreenType /*screen*/) {}
  // The running round's play metadata and progress, as the statistics
  // tracker holds them, reported from `screen`.
  virtual void LevelProgression(ScreenType /*screen*/) {}
  // Reports the app start, once per run; facades that do not report it
  // keep this empty default.
  virtual void TryAppStart() {}
};

}  // namespace analytics
