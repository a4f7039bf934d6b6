/*
 * Shows a coin balance and plays coin fly-outs into it. The label's text is set in SetCoins, which
 * caps the number and then refits the font, and the particle handler writes its values back
 * through that same method. AnimateFlyingCoins picks the burst or the trail emitter and passes it
 * to the handler, which Awake creates, so Awake has to run first. Start relays button and particle
 * events as the widget's own, through subscriptions held until OnDestroy.
 */
#include "meta/widgets/coins_widget.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/log.h"
#include "engine/ui/rect_transform.h"

namespace meta::widgets {

void CoinsWidgetParticleHandler::SetWidgetValue(int value) { Widget.SetCoins(value); }

std::string CoinsWidgetParticleHandler::GetWidgetCurrentTextValue() const { return Widget.LabelText(); }

void CoinsWidgetParticleHandler::UpdateLabel(int attractedCount, int valueBeforeFlyout, int valueAfterFlyout,
                                             int totalParticles) {
  // The clamp holds the label at valueAfterFlyout even if more arrivals are counted than particles
  // were planned.
  const float share = std::clamp(static_cast<float>(attractedCount) / static_cast<float>(totalParticles), 0.0f, 1.0f);
  // From 100 to 125 with 10 particles, the first arrival gives 102.5, shown as 102, and the third
  // gives 107.5, shown as 108.
  const float value =
      static_cast<float>(valueBeforeFlyout) + static_cast<float>(valueAfterFlyout - valueBeforeFlyout) * share;
  // Halves go to the even neighbour (the default rounding mode).
  Widget.SetCoins(static_cast<int>(std::nearbyint(value)));
}

void CoinsWidget::SetCoins(int currentCoins) {
  if (coinsCountLabel == nullptr) return;
  // 99999 still shows its digits; 100000 is the first balance replaced by the fixed text.
  coinsCountLabel->set_text(currentCoins > MaxVisibleCoins ? MaxCoinsText : std::to_string(currentCoins));
  FitCountLabel();
}

// Measured on each change only: an idle frame lays nothing out. Glyph
// widths do not scale exactly with the size, so it shrinks until it fits.
void CoinsWidget::FitCountLabel() {
  if (coinsCountFontSize <= 0) return;
  const engine::RectTransform* rect = coinsCountLabel->rectTransform();
  // Without a rect the room is 0, which skips the loop below and leaves the label at its full
  // size.
  const float room = rect != nullptr ? rect->rect().width : 0;
  // Starts again from the configured size, not the label's current one, so a balance that got
  // shorter grows back.
  float size = coinsCountFontSize;
  coinsCountLabel->set_fontSize(size);
  for (float width = coinsCountLabel->LayoutWidth().preferred; room > 0 && width > room && size > 1;
       width = coinsCountLabel->LayoutWidth().preferred) {
    // Scales by the overflow but drops at least one unit, so the loop ends. At size 40, with 100
    // of room and a width of 120, the next try is 33.3.
    size = std::min(size - 1, size * room / width);
    coinsCountLabel->set_fontSize(size);
  }
}

engine::Task<> CoinsWidget::AnimateFlyingCoins(int coinsReceived, engine::Vector2 source, float duration,
                                               bool isTrail) {
  BaseFlyingParticles* particles = isTrail ? trailParticles : burstParticles;
  if (particles == nullptr) {
    engine::Log::Error(std::string("The required particle system (isTrail: ") + (isTrail ? "True" : "False") +
                       ") is not assigned on the CoinsWidget.");
    co_return;
  }
  co_await handler_->AnimateFlyingReward(*particles, coinsReceived, source, duration);
}

void CoinsWidget::Start() {
  if (purchaseCoinsButton != nullptr)
    subscriptions_.push_back(purchaseCoinsButton->Clicked().Subscribe(
        [this](CalMorren::Sembrolith::UI::IClickable&) { ClickedPurchaseCoins.Raise(); }));
  // Both emitters feed one event, and the running count they pass is dropped.
  for (BaseFlyingParticles* particles : {burstParticles, trailParticles})
    if (particles != nullptr)
      subscriptions_.push_back(particles->ParticleAttracted.Subscribe([this](int) { ParticleAttracted.Raise(); }));
  if (trailParticles != nullptr)
    subscriptions_.push_back(
        trailParticles->ParticleBorn.Subscribe([this](const engine::Particle& p) { TrailParticleBorn.Raise(p); }));
}

// The copy constructor copies these pointers as they are, so a new reference field needs a line
// both there and here.
void CoinsWidget::RemapReferences(const engine::CloneMap& map) {
  purchaseCoinsButton = map(purchaseCoinsButton);
  coinsCountLabel = map(coinsCountLabel);
  coinIcon = map(coinIcon);
  burstParticles = map(burstParticles);
  trailParticles = map(trailParticles);
}

}  // namespace meta::widgets
