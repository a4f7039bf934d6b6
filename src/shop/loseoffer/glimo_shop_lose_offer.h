/*
 * Joins the lose screen's offer card to the service that supplies the offer. The view is passive
 * and only shows, hides and fills its card, while the presenter decides when. Enter has to come
 * first, because it gives the presenter its view; a check without one can still query the service
 * but displays nothing.
 */
#pragma once

#include <memory>

#include "engine/runtime/object_ref.h"
#include "shop/api/i_glimo_shop_lose_offer_presenter.h"
#include "shop/api/i_lose_offer_service.h"
#include "shop/cards/shop_item_view.h"
#include "ui/sembrolith/screen.h"

namespace Calmorren::Game {

// The lose screen's offer card: a shop card and its buy button.
class GlimoShopLoseOfferView final
    : public engine::ComponentBase<GlimoShopLoseOfferView, CalMorren::Sembrolith::UI::Components::Screen> {
 public:
  ::Game::Shop::ShopItemView* shopItemView = nullptr;
  // May be null: the presenter subscribes to taps only when it is set.
  CalMorren::Sembrolith::UI::Components::Button* buyButton = nullptr;

  [[nodiscard]] CalMorren::Sembrolith::UI::Components::Button* BuyButton() const { return buyButton; }
  void ShowShopItem() { SetShown(true); }
  void HideShopItem() { SetShown(false); }
  // Without a card the data is ignored, just as showing and hiding are.
  void UpdateOffer(const Shop::ShopItemViewData& data, Tickable::ITickableService& tickableService) {
    if (shopItemView != nullptr) shopItemView->Populate(data, tickableService);
  }

 private:
  // Switches the card's own game object, not the screen's.
  void SetShown(bool shown) {
    if (shopItemView != nullptr) shopItemView->gameObject().SetActive(shown);
  }
};

}  // namespace Calmorren::Game

namespace Calmorren::Quarn {

// Shows the lose offer on the lose screen's card while it is not used up,
// and reports taps on its buy button.
class GlimoShopLoseOfferPresenter final : public IGlimoShopLoseOfferPresenter {
 public:
  GlimoShopLoseOfferPresenter(std::shared_ptr<shop::ILoseOfferService> loseOfferService,
                              std::shared_ptr<Tickable::ITickableService> tickableService)
      : loseOfferService_(std::move(loseOfferService)), tickableService_(std::move(tickableService)) {}

  engine::Task<> Enter(Game::GlimoShopLoseOfferView& view) override {
    screenInstance_ = &view;
    return engine::Task<>::CompletedTask();
  }
  engine::Task<> CheckOfferAvailability() override;
  void HideLoseOfferIfExpired() override;
  engine::Task<> Exit() override;

 private:
  std::shared_ptr<shop::ILoseOfferService> loseOfferService_;
  std::shared_ptr<Tickable::ITickableService> tickableService_;
  // Set by Enter and not cleared by Exit, so users call get() and test for null each time.
  engine::ObjectRef<Game::GlimoShopLoseOfferView> screenInstance_;
  // The tap handler of the last successful check; a further success replaces it and Exit empties
  // it.
  engine::Subscription buy_;
};

}  // namespace Calmorren::Quarn
