#pragma once

#include "engine/async/task.h"
#include "engine/runtime/event.h"

namespace Calmorren::Game {
class GlimoShopLoseOfferView;
}

namespace Calmorren::Quarn {

// Drives the lose screen's offer card: shows the lose offer while it is not
// used up and reports taps on its buy button.
class IGlimoShopLoseOfferPresenter {
 public:
  virtual ~IGlimoShopLoseOfferPresenter() = default;
  // Keeps the card; completes at once.
  virtual engine::Task<> Enter(Game::GlimoShopLoseOfferView& view) = 0;
  // Hides the card, then shows the offer when one is to be had.
  virtual engine::Task<> CheckOfferAvailability() = 0;
  virtual void HideLoseOfferIfExpired() = 0;
  // Lets the card go and resets the offer; completes at once.
  virtual engine::Task<> Exit() = 0;

  engine::Event<> LoseOfferClicked;
};

}  // namespace Calmorren::Quarn
