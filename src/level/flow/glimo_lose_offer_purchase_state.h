/*
 * Pairs a state that performs one purchase with a holder that wraps it in a layer. The holder
 * calls Build in its constructor and keeps the result for its lifetime, while the state itself can
 * be entered again and again, taking fresh views and a fresh controller each time. The completed
 * trigger joins the two: the state fires it and the layer's exit edge listens to it.
 */
#pragma once

#include <memory>

#include "app/api/app_triggers.h"
#include "flow/api/app_state.h"
#include "flow/app_state_layer.h"
#include "foundation/logger.h"
#include "shop/api/i_lose_offer_service.h"
#include "shop/api/i_rewards_manager.h"
#include "shop/api/i_shop_controller.h"
#include "shop/api/shop_views.h"

namespace level::gameplay {

// Buys the cached lose offer straight away over the shop's overlay, consumes
// the server reward it brings, expires the offer and leaves, whatever the
// purchase's outcome.
class GlimoLoseOfferPurchaseState final : public ::flow::AppState {
 public:
  GlimoLoseOfferPurchaseState(std::shared_ptr<app::LoseOfferCompletedTrigger> loseOfferCompletedTrigger,
                              std::shared_ptr<Calmorren::Shop::IShopControllerFactory> shopControllers,
                              std::shared_ptr<shop::ILoseOfferService> loseOfferService,
                              std::shared_ptr<shop::IRewardsManager> rewardsManager,
                              std::shared_ptr<Calmorren::Shop::ShopViewSources> viewSources);

  // A layer "Shop Purchase Offer Layer" left on "lose-offer-completed".
  static std::shared_ptr<::flow::AppStateLayer> Build(
      std::shared_ptr<app::LoseOfferCompletedTrigger> loseOfferCompletedTrigger,
      std::shared_ptr<Calmorren::Shop::IShopControllerFactory> shopControllers,
      std::shared_ptr<shop::ILoseOfferService> loseOfferService, std::shared_ptr<shop::IRewardsManager> rewardsManager,
      std::shared_ptr<Calmorren::Shop::ShopViewSources> viewSources);

  // Covers the whole visit: the purchase is awaited inside it, and the trigger that leaves the
  // layer is fired as its last step.
  engine::Task<> Enter() override;
  engine::Task<> Exit() override;

  // Called from the subscription made in Enter, so it can run while Enter is still waiting for the
  // purchase.
  void OnRewardReceived(const shop::UserReward& reward, const std::string& transactionId);

 private:
  // Must be the same object as the one on the layer's exit edge.
  std::shared_ptr<app::LoseOfferCompletedTrigger> loseOfferCompletedTrigger_;
  std::shared_ptr<Calmorren::Shop::IShopControllerFactory> shopControllers_;
  std::shared_ptr<shop::ILoseOfferService> loseOfferService_;
  std::shared_ptr<shop::IRewardsManager> rewardsManager_;
  std::shared_ptr<Calmorren::Shop::ShopViewSources> viewSources_;
  std::shared_ptr<Calmorren::Logging::ILogger<GlimoLoseOfferPurchaseState>> logger_;
  // Filled by Enter and emptied by Exit. The instances belong to viewSources_, through which Exit
  // destroys them.
  Calmorren::Shop::ShopViews views_;
  // One per visit, created from that visit's views and released after they are destroyed.
  std::unique_ptr<Calmorren::Shop::IShopController> shopController_;
  // Live from the end of the overlay's opening until Exit; its callback uses this state.
  engine::Subscription rewardReceived_;
};

// Builds its layer once, so Value() returns the same pointer on each call. The composer relies on
// that to remove exactly the layer it added.
class GlimoLoseOfferPurchaseLayer {
 public:
  GlimoLoseOfferPurchaseLayer(std::shared_ptr<app::LoseOfferCompletedTrigger> loseOfferCompletedTrigger,
                              std::shared_ptr<Calmorren::Shop::IShopControllerFactory> shopControllers,
                              std::shared_ptr<shop::ILoseOfferService> loseOfferService,
                              std::shared_ptr<shop::IRewardsManager> rewardsManager,
                              std::shared_ptr<Calmorren::Shop::ShopViewSources> viewSources)
      : value_(GlimoLoseOfferPurchaseState::Build(std::move(loseOfferCompletedTrigger), std::move(shopControllers),
                                                  std::move(loseOfferService), std::move(rewardsManager),
                                                  std::move(viewSources))) {}
  [[nodiscard]] const std::shared_ptr<::flow::AppStateLayer>& Value() const { return value_; }

 private:
  std::shared_ptr<::flow::AppStateLayer> value_;
};

}  // namespace level::gameplay
