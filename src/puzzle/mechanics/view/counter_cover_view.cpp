/*
 * Updates and hides a bottle's counter cover through timed, uncancellable steps, which check after
 * a wait that the cover still exists before they touch it.
 */
#include "puzzle/mechanics/view/counter_cover_view.h"

#include "engine/async/awaitables.h"
#include "engine/runtime/game_object.h"
#include "engine/tween/transform_tweens.h"

namespace puzzle {
namespace {

constexpr engine::Vector3 kPunch{1.2f, 1.2f, 1.2f};
constexpr float kPunchDuration = 0.3f;
constexpr int kPunchVibrato = 5;
constexpr float kPunchElasticity = 1;

}  // namespace

void CounterCoverView::SetCounterAmount(int amount) {
  if (counterLabel) counterLabel->set_text(std::to_string(amount));
}

void CounterCoverView::Activate(int amount) {
  SetCounterAmount(amount);
  gameObject().SetActive(true);
}

engine::Task<> CounterCoverView::PlayChangeCounterAmount(int amount) {
  const engine::ObjectRef<CounterCoverView> self(this);
  co_await engine::Delay(kCounterChangeDelay);
  if (!self) co_return;
  if (self->counterLabel)
    engine::tween::PunchScale(self->counterLabel->transform(), kPunch, kPunchDuration, kPunchVibrato, kPunchElasticity)
        .SetLink(self->counterLabel->gameObject());
  self->SetCounterAmount(amount);
}

engine::Task<> CounterCoverView::PlayCompleteAnimation() {
  if (animator) animator->SetTrigger(kHideTrigger);
  // Runs on its own beside the wait below. With the default times the caller continues after 0.5
  // seconds and the object is deactivated at 0.6, so completion does not mean the cover is already
  // inactive.
  DisableView().Forget();
  co_await engine::Delay(duration);
}

engine::Task<> CounterCoverView::DisableView() {
  const engine::ObjectRef<CounterCoverView> self(this);
  co_await engine::Delay(durationToDisable);
  if (self) self->gameObject().SetActive(false);
}

}  // namespace puzzle
