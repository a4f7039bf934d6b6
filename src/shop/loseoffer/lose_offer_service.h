#pragma once

#include <memory>
#include <optional>

#include "shop/api/i_lose_offer_service.h"
#include "shop/api/i_purchasing_manager.h"

namespace Calmorren::Quarn {

// Picks the lose offer from the facade's catalogue; one for the whole run.
// A failed or empty fetch answers false and keeps an earlier offer.
class LoseOfferService final : public shop::ILoseOfferService {
 public:
  explicit LoseOfferService(std::shared_ptr<Host::Purchasing::IPurchasingManager> purchasingManager)
      : purchasingManager_(std::move(purchasingManager)) {}

  [[nodiscard]] std::optional<LiveOps::ShopItem> CachedLoseOffer() const override { return cachedLoseOffer_; }
  [[nodiscard]] Shop::ShopItemViewData CachedLoseOfferViewData() const override;
  [[nodiscard]] bool IsExpired() const override { return isExpired_; }
  engine::Task<bool> CheckOfferAvailability() override;
  void SetOfferExpired() override { isExpired_ = true; }
  void ResetOffer() override {
    cachedLoseOffer_.reset();
    isExpired_ = false;
  }

 private:
  std::shared_ptr<Host::Purchasing::IPurchasingManager> purchasingManager_;
  std::optional<LiveOps::ShopItem> cachedLoseOffer_;
  bool isExpired_ = false;
};

}  // namespace Calmorren::Quarn
