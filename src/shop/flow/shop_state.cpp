/*
 * Runs one visit to the shop: the views are obtained, a controller fills them, they open, and taps
 * and rewards are handled until the exit. The methods share the view pointers, the controller and
 * the subscriptions, so order matters: the views must be set before Enter goes on, and Exit drops
 * the subscriptions before it closes the views. The state does not leave by itself; a close tap, a
 * failed population and a failed purchase fire the back trigger.
 */
#include "shop/flow/shop_state.h"

#include <fmt/format.h>

#include "foundation/logger.h"

namespace Calmorren::Shop {

ShopState::ShopState(ShopViewSources viewSources, std::shared_ptr<::flow::AppStateTrigger> onBack, Services services,
                     Logging::ILoggerFactory& loggerFactory)
    : _logger(loggerFactory.GetLogger<ShopState>({})),
      _viewSources(std::move(viewSources)),
      _onBack(std::move(onBack)),
      _services(std::move(services)),
      _sectionFilter(std::make_shared<SectionFilter>(std::vector<std::string>{"play_on"})) {}

engine::Task<> ShopState::Load() {
  _views.shopView = co_await _viewSources.ShopViewSource->GetInstanceAsync();
  _views.purchaseView = co_await _viewSources.PurchaseViewSource->GetInstanceAsync();
  _views.statusView = co_await _viewSources.StatusViewSource->GetInstanceAsync();
  _views.overlayView = co_await _viewSources.OverlayViewSource->GetInstanceAsync();
}

engine::Task<> ShopState::Enter() {
  // Entered without a Load of its own (a layer that loads elsewhere).
  if (_views.shopView == nullptr) co_await Load();
  _shopController = std::make_unique<ShopController>(_views, _services.purchasingManager, *_services.tickableService,
                                                     _sectionFilter);
  ListenToOverlayTaps();
  _views.overlayView->SetInteractive(false);
  // Kept and awaited further down together with the shop's opening, so the overlay can open while
  // the shop is still being populated.
  const engine::Task<> overlayOpening = _views.overlayView->OpenAsync();
  _views.shopView->SetInteractive(false);
  _views.overlayView->SortBehind(*_views.shopView);

  // Made anew for the population and emptied after it, so a filled optional tells Exit that there
  // is something to cancel.
  _cancellationTokenSource.emplace();
  const Result result = co_await _shopController->Populate(_cancellationTokenSource->Token());
  // Exit may have cancelled and emptied the source while Populate was suspended, so it is checked
  // again before use.
  if (_cancellationTokenSource) _cancellationTokenSource->Dispose();
  _cancellationTokenSource.reset();
  // On an error the shop view is not opened, and both views stay without input, since they are
  // made interactive only at the end.
  if (result.IsError()) {
    _onBack->Fire();
    co_return;
  }

  const engine::Task<> shopOpening = _views.shopView->OpenAsync();
  co_await overlayOpening;
  co_await shopOpening;
  // Subscribed once both openings have finished and before input is switched on, so the first tap
  // already finds its handler.
  _clickedItem = _views.shopView->ClickedItem().Subscribe([this](const LiveOps::ShopItem& item) { OnClickedItem(item); });
  _clickedClose = _views.shopView->ClickedClose().Subscribe([this] { OnClickedClose(); });
  _rewardReceived = _services.rewardsManager->RewardReceived().Subscribe(
      [this](const shop::UserReward& reward, const std::string& transactionId) {
        OnRewardReceived(reward, transactionId);
      });
  _views.shopView->SetInteractive(true);
  _views.overlayView->SetInteractive(true);
}

engine::Task<> ShopState::Exit() {
  if (_cancellationTokenSource) {
    _cancellationTokenSource->Cancel();
    _cancellationTokenSource->Dispose();
    _cancellationTokenSource.reset();
  }
  // The controller is only terminated here. The object stays until Unload, so a purchase still
  // awaiting it is not left with a destroyed one at this point.
  if (_shopController) _shopController->Terminate();
  _rewardReceived.Reset();
  _overlayClicked.Reset();
  _clickedItem.Reset();
  _clickedClose.Reset();
  // Without views, as after an Unload, there is nothing to close.
  if (_views.shopView == nullptr) co_return;
  _views.shopView->SetInteractive(false);
  _views.overlayView->SetInteractive(false);
  co_await _views.shopView->CloseAsync();
  co_await _views.overlayView->CloseAsync();
}

engine::Task<> ShopState::Unload() {
  // The controller was built on the views, so it goes before their instances are destroyed.
  _shopController.reset();
  _viewSources.ShopViewSource->DestroyInstance();
  _viewSources.PurchaseViewSource->DestroyInstance();
  _viewSources.StatusViewSource->DestroyInstance();
  _viewSources.OverlayViewSource->DestroyInstance();
  // Cleared pointers make the next Enter load again instead of using destroyed views.
  _views = {};
  return engine::Task<>::CompletedTask();
}

void ShopState::ListenToOverlayTaps() {
  // The assignment replaces an earlier subscription, so listening again after a purchase does not
  // make one tap count twice.
  _overlayClicked = _views.overlayView->Clicked().Subscribe([this] { OnClickedClose(); });
}

void ShopState::OnClickedItem(const LiveOps::ShopItem& shopItem) { BuyItem(shopItem).Forget(); }

// The item is taken by value because the event's reference need not outlive the handler, while
// this coroutine goes on after it.
engine::Task<> ShopState::BuyItem(LiveOps::ShopItem shopItem) {
  Logging::Write(_logger->Verbose(), "Clicked item: Catalog Product ID {0}, Product ID: {1}.",
                 shopItem.catalogProductId, shopItem.shopOffer ? shopItem.shopOffer->productId : 0);
  // A tap on the overlay must not close the shop during the purchase.
  _overlayClicked.Reset();
  const Result result = co_await _shopController->PurchaseItem(shopItem);
  if (result.IsError()) _onBack->Fire();
  ListenToOverlayTaps();
}

void ShopState::OnRewardReceived(const shop::UserReward& reward, const std::string& transactionId) {
  Logging::Write(_logger->Info(), "Received reward with Transaction ID " + transactionId + ".");
  // Consumed by the reward's own id: one transaction can bring several rewards, so its id would
  // not single one out.
  _services.rewardsManager->ConsumeReward(reward.userRewardId);
  for (const shop::UserRewardContent& content : reward.content)
    Logging::Write(_logger->Info(), "Received {0} x {1}.", content.quantity, content.itemType);
}

}  // namespace Calmorren::Shop
