/*
 * Drives the lose screen's offer card. A check asks the service for an offer, then shows and fills
 * the card and hooks up its buy button; Exit drops that hook and resets the service's offer.
 */
#include "shop/loseoffer/glimo_shop_lose_offer.h"

namespace Calmorren::Quarn {

engine::Task<> GlimoShopLoseOfferPresenter::CheckOfferAvailability() {
  // Hidden first, so an earlier offer is not on show while the check runs or after it fails.
  if (Game::GlimoShopLoseOfferView* view = screenInstance_.get()) view->HideShopItem();
  if (loseOfferService_->IsExpired()) co_return;
  if (!co_await loseOfferService_->CheckOfferAvailability()) co_return;
  // Looked up again, since the screen may be gone after the wait.
  Game::GlimoShopLoseOfferView* view = screenInstance_.get();
  if (view == nullptr) co_return;
  view->ShowShopItem();
  view->UpdateOffer(loseOfferService_->CachedLoseOfferViewData(), *tickableService_);
  // One handler however many checks succeed.
  if (view->BuyButton() != nullptr)
    buy_ = view->BuyButton()->Clicked().Subscribe(
        [this](CalMorren::Sembrolith::UI::IClickable&) { LoseOfferClicked.Raise(); });
}

void GlimoShopLoseOfferPresenter::HideLoseOfferIfExpired() {
  if (!loseOfferService_->IsExpired()) return;
  if (Game::GlimoShopLoseOfferView* view = screenInstance_.get()) view->HideShopItem();
}

engine::Task<> GlimoShopLoseOfferPresenter::Exit() {
  buy_.Reset();
  loseOfferService_->ResetOffer();
  return engine::Task<>::CompletedTask();
}

}  // namespace Calmorren::Quarn
