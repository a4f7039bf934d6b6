#include "app/boot/popup_offer_purchase.h"

#include "app/boot/screen_taps.h"
#include "engine/ui/button.h"
#include "liveops/creatives/live_ops_popup_component.h"
#include "liveops/creatives/offer_container_components.h"
#include "liveops/creatives/sequential_offers_components.h"

namespace app {
namespace {

// Frames left for the store's sheet to appear after a tap.
constexpr int kTapPause = 30;

// The buy button a tap reaches now: a sequence's steps but the current one
// are shut (their canvas group not interactable).
engine::GameObject* BuyButton(Calmorren::LiveOps::LiveOpsPopupComponent& popup) {
  for (auto* button : popup.gameObject().GetComponentsInChildren<Calmorren::LiveOps::ButtonOfferContainerComponent>())
    if (auto* control = button->gameObject().GetComponent<engine::Button>();
        control != nullptr && control->IsInteractable() && taps::TapPoint(&button->gameObject()))
      return &button->gameObject();
  return nullptr;
}

}  // namespace

bool PopupOfferPurchase::Bought(Calmorren::LiveOps::LiveOpsPopupComponent& popup) const {
  // A sequence's next step opens once the purchase went through.
  const engine::GameObject* open = BuyButton(popup);
  return coins_() > coinsBefore_ && (!sequence_ || (open != nullptr && open != tapped_.get()));
}

bool PopupOfferPurchase::Tick(long long frame, Calmorren::LiveOps::LiveOpsPopupComponent& popup) {
  if (step_ == Step::Over) return false;
  if (frame < pausedUntil_) return true;
  switch (step_) {
    case Step::Buy: {
      engine::GameObject* button = BuyButton(popup);
      if (button == nullptr) {
        step_ = Step::Over;
        return false;
      }
      coinsBefore_ = coins_();
      sequence_ =
          !popup.gameObject().GetComponentsInChildren<Calmorren::LiveOps::BaseSequentialOfferComponent>().empty();
      tapped_ = button;
      tap_(*taps::TapPoint(button));
      step_ = Step::AnswerStore;
      pausedUntil_ = frame + kTapPause;
      givenUpAt_ = frame + kOutcomeFrames;
      return true;
    }
    case Step::AnswerStore:
    case Step::AwaitOutcome:
      if (const auto buy = step_ == Step::AnswerStore ? taps::StoreSheetBuy() : std::nullopt) {
        tap_(*buy);
        step_ = Step::AwaitOutcome;
        pausedUntil_ = frame + kTapPause;
        return true;
      }
      if (Bought(popup)) {
        ++bought_;
        step_ = Step::Over;
        return false;
      }
      break;
    case Step::Over: break;
  }
  if (frame >= givenUpAt_) step_ = Step::Over;
  return step_ != Step::Over;
}

}  // namespace app
