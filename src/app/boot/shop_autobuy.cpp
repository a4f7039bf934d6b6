/*
 * Drives one purchase as a state machine that makes at most one tap per Tick. A step moves on only
 * when its tap found a target; otherwise it is tried again on the next frame, with no limit on the
 * tries. Every tap is followed by a pause, and the balance noted before the purchase is compared
 * at the end to tell that the coins arrived.
 */
#include "app/boot/shop_autobuy.h"

#include <fmt/format.h>

#include "app/boot/screen_taps.h"
#include "engine/ui/button.h"
#include "meta/lobby/bottom_bar_menu_screen.h"
#include "shop/cards/shop_card_kinds.h"
#include "shop/views/glimo_shop_views.h"

namespace app {
namespace {

// Frames left for a screen to open (or a sheet to appear) after a tap.
constexpr int kTapPause = 30;

bool Tappable(engine::GameObject* object) { return object != nullptr && object->activeInHierarchy(); }

Calmorren::Game::GlimoShopView* OpenShop() {
  auto* shop = taps::FindActive<Calmorren::Game::GlimoShopView>();
  // A shop still without sections, or not yet interactive, counts as not open, so nothing is
  // tapped in it too early.
  return shop != nullptr && shop->IsInteractive() && shop->SectionCount() > 0 ? shop : nullptr;
}

}  // namespace

bool ShopAutobuy::Tick(long long frame, int coins) {
  // Done is final: every later call returns true and taps nothing.
  if (frame < pausedUntil_ || step_ == Step::Done) return step_ == Step::Done;
  bool tapped = false;
  switch (step_) {
    case Step::OpenShop:
      if (OpenShop() != nullptr) {
        step_ = Step::Buy;
        // Nothing was tapped, so no pause is set and buying can begin on the next frame.
        return false;
      }
      tapped = TapShopTab();
      break;
    case Step::Buy:
      // Noted anew on every try, so the value that stays is the balance at the tap itself.
      coinsBefore_ = coins;
      tapped = TapFirstCoinPack();
      if (tapped) step_ = Step::AnswerStore;
      break;
    case Step::AnswerStore:
      tapped = TapStoreBuy();
      if (tapped) step_ = Step::Collect;
      break;
    case Step::Collect:
      tapped = TapCollect();
      if (tapped) step_ = Step::AwaitCoins;
      break;
    case Step::AwaitCoins:
      // Both are needed: the shop usable again and the balance changed. With 500 before, a balance
      // of 1500 ends the purchase once the shop is back.
      if (OpenShop() != nullptr && coins != coinsBefore_) {
        coinsAfter_ = coins;
        step_ = Step::Done;
      }
      break;
    case Step::Done: break;
  }
  // The pause runs from the frame of the tap: one at frame 200 lets the next step act from 230.
  if (tapped) pausedUntil_ = frame + kTapPause;
  return step_ == Step::Done;
}

std::string ShopAutobuy::Line() const {
  return fmt::format("autobuy: {}, coins {} -> {}", product_, coinsBefore_.value_or(0), coinsAfter_);
}

bool ShopAutobuy::TapShopTab() {
  for (engine::GameObject* object : engine::PlayerLoop::Current().Service<engine::World>().objects()) {
    auto* tab =
        object->IsAlive() && object->activeInHierarchy() ? object->GetComponent<meta::ToggleWithComingSoon>() : nullptr;
    if (tab == nullptr || tab->toggleText == nullptr || tab->toggleText->text() != "Shop") continue;
    // The tab may have a separate click area; without one its own object is tapped.
    engine::GameObject* area = tab->tabClickArea != nullptr ? tab->tabClickArea : &tab->gameObject();
    if (const auto centre = taps::ScreenCentre(*area)) {
      tap_(*centre);
      return true;
    }
  }
  return false;
}

bool ShopAutobuy::TapFirstCoinPack() {
  if (OpenShop() == nullptr) return false;
  // Cards in the order the shop shows them: sections, then their cards.
  for (engine::GameObject* object : engine::PlayerLoop::Current().Service<engine::World>().objects()) {
    auto* card =
        object->IsAlive() && object->activeInHierarchy() ? object->GetComponent<Game::Shop::ShopItemView>() : nullptr;
    // Cards with no shop offer are skipped before KindOf reads the offer, and so are offers other
    // than coins.
    if (card == nullptr || !card->Data().Item.shopOffer ||
        Calmorren::Game::KindOf(*card->Data().Item.shopOffer) != Calmorren::Game::ShopItemType::Coins)
      continue;
    if (card->_buyButton == nullptr || !Tappable(&card->_buyButton->gameObject())) continue;
    const auto centre = taps::ScreenCentre(card->_buyButton->gameObject());
    if (!centre) continue;
    const auto& price = card->Data().Item.shopOffer->CurrentPrice();
    // Remembered for Line(); it stays empty when the price has no store product.
    product_ = price && price->storeProductId ? *price->storeProductId : "";
    tap_(*centre);
    return true;
  }
  return false;
}

bool ShopAutobuy::TapStoreBuy() {
  // No point means the sheet isn't up yet, and the step waits for it.
  const auto buy = taps::StoreSheetBuy();
  if (buy) tap_(*buy);
  return buy.has_value();
}

bool ShopAutobuy::TapCollect() {
  auto* purchase = taps::FindActive<Calmorren::Game::GlimoShopPurchaseView>();
  // The button counts only while the success state is shown, so the panel's other states are not
  // mistaken for a finished purchase.
  if (purchase == nullptr || purchase->purchaseSuccessButton == nullptr || !Tappable(purchase->successState) ||
      !Tappable(&purchase->purchaseSuccessButton->gameObject()))
    return false;
  const auto centre = taps::ScreenCentre(purchase->purchaseSuccessButton->gameObject());
  if (!centre) return false;
  tap_(*centre);
  return true;
}

}  // namespace app
