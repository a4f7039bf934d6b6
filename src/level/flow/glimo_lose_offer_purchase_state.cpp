/*
 * Runs a single purchase as a state that leaves by itself. Enter fetches the views, makes a
 * controller for them, opens the overlay, starts listening for rewards, buys the offer and fires
 * the trigger that ends the layer. A reward arrives through the subscription and is handled apart
 * from the purchase's own flow. Exit stops the controller and the listening before it closes and
 * destroys the views, so nothing acts on views that are gone.
 */
#include "level/flow/glimo_lose_offer_purchase_state.h"

#include <fmt/format.h>

#include "flow/app_state_layer_builder.h"
#include "foundation/logger_factory.h"

namespace level::gameplay {

GlimoLoseOfferPurchaseState::GlimoLoseOfferPurchaseState(
    std::shared_ptr<app::LoseOfferCompletedTrigger> loseOfferCompletedTrigger,
    std::shared_ptr<Calmorren::Shop::IShopControllerFactory> shopControllers,
    std::shared_ptr<shop::ILoseOfferService> loseOfferService, std::shared_ptr<shop::IRewardsManager> rewardsManager,
    std::shared_ptr<Calmorren::Shop::ShopViewSources> viewSources)
    : loseOfferCompletedTrigger_(std::move(loseOfferCompletedTrigger)),
      shopControllers_(std::move(shopControllers)),
      loseOfferService_(std::move(loseOfferService)),
      rewardsManager_(std::move(rewardsManager)),
      viewSources_(std::move(viewSources)),
      logger_(Calmorren::Logging::LoggerFactory::Default().GetLogger<GlimoLoseOfferPurchaseState>({})) {}

std::shared_ptr<::flow::AppStateLayer> GlimoLoseOfferPurchaseState::Build(
    std::shared_ptr<app::LoseOfferCompletedTrigger> loseOfferCompletedTrigger,
    std::shared_ptr<Calmorren::Shop::IShopControllerFactory> shopControllers,
    std::shared_ptr<shop::ILoseOfferService> loseOfferService, std::shared_ptr<shop::IRewardsManager> rewardsManager,
    std::shared_ptr<Calmorren::Shop::ShopViewSources> viewSources) {
  // The trigger is copied here while the other arguments are moved, since the exit edge below
  // needs it too. State and edge must share one trigger object, or firing it in Enter would not
  // leave the layer.
  auto state = std::make_shared<GlimoLoseOfferPurchaseState>(loseOfferCompletedTrigger, std::move(shopControllers),
                                                             std::move(loseOfferService), std::move(rewardsManager),
                                                             std::move(viewSources));
  return ::flow::AppStateLayerBuilder::New(state, "Shop Purchase Offer Layer")
      .Exit(state, loseOfferCompletedTrigger)
      .Build();
}

engine::Task<> GlimoLoseOfferPurchaseState::Enter() {
  // All four views must be in views_ before the controller is created from it.
  views_.shopView = co_await viewSources_->ShopViewSource->GetInstanceAsync();
  views_.purchaseView = co_await viewSources_->PurchaseViewSource->GetInstanceAsync();
  views_.statusView = co_await viewSources_->StatusViewSource->GetInstanceAsync();
  views_.overlayView = co_await viewSources_->OverlayViewSource->GetInstanceAsync();
  shopController_ = shopControllers_->Create(views_);

  views_.overlayView->SetInteractive(false);
  // The task is kept and awaited further down, so blocking the shop view and sorting the overlay
  // behind it do not wait for the opening to end.
  engine::Task<> overlayOpening = views_.overlayView->OpenAsync();
  views_.shopView->SetInteractive(false);
  views_.overlayView->SortBehind(*views_.shopView);
  co_await overlayOpening;
  // Subscribed before the purchase starts, so a reward that comes while it is still running is not
  // missed. The callback holds a bare this, which is why Exit resets the subscription.
  rewardReceived_ = rewardsManager_->RewardReceived().Subscribe(
      [this](const shop::UserReward& reward, const std::string& transactionId) {
        OnRewardReceived(reward, transactionId);
      });
  views_.overlayView->SetInteractive(true);

  // The outcome is the controller's to show; the layer is left either way.
  const std::optional<Calmorren::LiveOps::ShopItem> offer = loseOfferService_->CachedLoseOffer();
  // With no cached offer a default-constructed item is passed, so the controller still runs and
  // the trigger below is still reached.
  co_await shopController_->PurchaseItem(offer.value_or(Calmorren::LiveOps::ShopItem{}));
  loseOfferCompletedTrigger_->Fire();
}

void GlimoLoseOfferPurchaseState::OnRewardReceived(const shop::UserReward& reward, const std::string& transactionId) {
  // The logger may return null, and then the message is not even built.
  if (auto* info = logger_->Info()) info->Log("Received reward with Transaction ID " + transactionId + ".");
  // The reward is consumed by its own id; the transaction id goes only to the log.
  rewardsManager_->ConsumeReward(reward.userRewardId);
  // The loop only logs: an entry with quantity 3 gives "Received 3 x " and its type.
  for (const shop::UserRewardContent& item : reward.content)
    if (auto* info = logger_->Info()) info->Log(fmt::format("Received {0} x {1}.", item.quantity, item.itemType));
  // Expiry hangs on a reward having come. A purchase that brings none leaves the offer as it was.
  loseOfferService_->SetOfferExpired();
}

// The null tests let this run after an Enter that stopped before it had all its views or a
// controller.
engine::Task<> GlimoLoseOfferPurchaseState::Exit() {
  if (shopController_) shopController_->Terminate();
  rewardReceived_.Reset();
  if (views_.overlayView != nullptr) views_.overlayView->SetInteractive(false);
  if (views_.shopView != nullptr) co_await views_.shopView->CloseAsync();
  if (views_.overlayView != nullptr) co_await views_.overlayView->CloseAsync();
  // Destroyed only after both closings have been awaited. The purchase and status views are not
  // closed here, just destroyed.
  viewSources_->ShopViewSource->DestroyInstance();
  viewSources_->PurchaseViewSource->DestroyInstance();
  viewSources_->StatusViewSource->DestroyInstance();
  viewSources_->OverlayViewSource->DestroyInstance();
  // Drops the pointers to the destroyed instances, so the next visit starts empty.
  views_ = {};
  shopController_.reset();
}

}  // namespace level::gameplay
