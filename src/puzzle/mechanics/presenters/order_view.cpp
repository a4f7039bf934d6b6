/*
 * Turns each order animation into an awaitable step: fire an animator trigger, then wait a
 * configured time. Initialize poses and hides the view, Place shows it again, and Done and AdHide
 * play on the view as it stands. All three go through Trigger, so they share its cancellation.
 */
#include "puzzle/mechanics/presenters/order_view.h"

#include "engine/animation/animator_hash.h"
#include "engine/async/awaitables.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/log.h"

namespace puzzle {

OrderView::OrderView()
    : placeTrigger_(engine::AnimatorHash("PlaceTrigger")),
      doneTrigger_(engine::AnimatorHash("DoneTrigger")),
      adHideTrigger_(engine::AnimatorHash("AdHideTrigger")) {}

// A copy gets its own cancellation, tied to its own object.
OrderView::OrderView(const OrderView& other)
    : ComponentBase(other),
      animator(other.animator),
      placeDuration(other.placeDuration),
      doneDuration(other.doneDuration),
      adHideDuration(other.adHideDuration),
      bottleOrigin(other.bottleOrigin),
      clickHandler(other.clickHandler),
      debugColor(other.debugColor),
      debugColorSpriteRenderer(other.debugColorSpriteRenderer),
      debugColorLabel(other.debugColorLabel),
      placeTrigger_(other.placeTrigger_),
      doneTrigger_(other.doneTrigger_),
      adHideTrigger_(other.adHideTrigger_) {}

void OrderView::Initialize() {
  if (animator) {
    // The pose is applied while the object is still active, then the object is hidden, so Place
    // starts from the done pose.
    animator->Play(kDoneIdleState, kDoneIdleLayer, 1);
    animator->Advance(1);
  }
  gameObject().SetActive(false);
}

// The wait lasts `seconds` and is not read from the animator, so the configured durations have to
// match the clips. Without an animator the step still takes its full time.
engine::Task<> OrderView::Trigger(int trigger, float seconds, const char* endLog, engine::CancellationToken token) {
  if (animator) animator->SetTrigger(trigger);
  // Either source ends the wait: the caller's token or the destruction of this view.
  auto linked = engine::CancellationTokenSource::CreateLinked(token, cancellationTokenSource_.Token());
  co_await engine::Delay(seconds, linked.Token());
  engine::Log::Info(endLog);
}

engine::Task<> OrderView::Place(engine::CancellationToken token) {
  // Initialize left the object inactive, so it is activated before the trigger is set.
  gameObject().SetActive(true);
  return Trigger(placeTrigger_, placeDuration, "EndPlace", std::move(token));
}

engine::Task<> OrderView::Done(engine::CancellationToken token) {
  return Trigger(doneTrigger_, doneDuration, "EndDone", std::move(token));
}

engine::Task<> OrderView::AdHide(engine::CancellationToken token) {
  return Trigger(adHideTrigger_, adHideDuration, "EndAdHide", std::move(token));
}

void OrderView::SetDebugColor(engine::Color color, int colorIndex) {
  debugColor = color;
  if (debugColorSpriteRenderer) debugColorSpriteRenderer->set_color(color);
  // The label shows the colour id as a number, so id 3 reads "3". Sprite and label are each
  // optional.
  if (debugColorLabel) debugColorLabel->set_text(std::to_string(colorIndex));
}

}  // namespace puzzle
