/*
 * Connects the game's services to the lobby widgets. The coins and lives presenters subscribe in
 * Enter, push the current values at once and drop the subscriptions in Exit; the chest presenter
 * has no subscriptions here and reads its range when asked. Widgets can go away while a presenter
 * still points at them, so each use looks the widget up again and does nothing if it is gone.
 */
#include "meta/widgets/widget_presenters.h"

#include "meta/widgets/coins_widget.h"

namespace meta::widgets {

meta::CoinsWidget* CoinsWidgetPresenter::Widget() const {
  // A widget that is no engine object lives as long as its owner says.
  return alive_ || !isEngineObject_ ? widget_ : nullptr;
}

engine::Task<> CoinsWidgetPresenter::Enter(meta::CoinsWidget* widget) {
  widget_ = widget;
  alive_ = dynamic_cast<engine::Object*>(widget);
  // Stored now because a destroyed object also makes `alive_` read as null; without the flag,
  // Widget() could not tell that from a widget that was never an engine object.
  isEngineObject_ = alive_.get() != nullptr;
  // Only the lobby's own widget class raises trail particles, so other implementations of the
  // interface skip this.
  if (auto* lobby = dynamic_cast<CoinsWidget*>(widget))
    trail_ = lobby->TrailParticleBorn.Subscribe([this](const engine::Particle& p) { TrailParticleBorn.Raise(p); });
  balance_ = coins_.CoinAmountChanged.Subscribe([this] { SetCoins(coins_.CurrentCoins()); });
  // The event reports later changes only, so the present balance is shown by hand.
  SetCoins(coins_.CurrentCoins());
  return engine::Task<>::CompletedTask();
}

engine::Task<> CoinsWidgetPresenter::Exit() {
  balance_.Reset();
  trail_.Reset();
  return engine::Task<>::CompletedTask();
}

void CoinsWidgetPresenter::SetCoins(int coins) {
  if (meta::CoinsWidget* widget = Widget()) widget->SetCoins(coins);
}

engine::Task<> CoinsWidgetPresenter::AnimateFlyingCoins(int coinsReceived, engine::Vector3 source, float duration,
                                                        bool isTrail) {
  meta::CoinsWidget* widget = Widget();
  if (widget == nullptr) co_return;
  // Held by the coroutine until the flight ends, so each landing gives a tap and a sound. The
  // callback uses `this`, so the presenter has to outlive the animation.
  const engine::Subscription landed = widget->ParticleAttracted.Subscribe([this] {
    haptics_.TriggerGlimoType(device::GlimoHapticType::LobbyRewardCollected);
    audio_.PlayCoinCollected();
  });
  audio_.PlayCoinFlyout();
  co_await widget->AnimateFlyingCoins(coinsReceived, source.xy(), duration, isTrail);
}

void LivesWidgetPresenter::Enter(LivesWidget* widget) {
  widget_ = widget;
  // Entering again without Exit would otherwise refresh several times per change.
  subscriptions_.clear();
  subscriptions_.push_back(infiniteLives_.InfiniteLivesRemainingTimeChanged.Subscribe([this] { Refresh(); }));
  subscriptions_.push_back(lives_.LivesAmountChanged.Subscribe([this] { Refresh(); }));
  subscriptions_.push_back(restorer_.LivesRestoreRemainingTimeChanged.Subscribe([this] { Refresh(); }));
  Refresh();
}

void LivesWidgetPresenter::Exit() { subscriptions_.clear(); }

// The label depends on all three services together, so a change in one rereads them all.
void LivesWidgetPresenter::Refresh() {
  if (LivesWidget* widget = widget_.get())
    widget->RefreshLives(infiniteLives_.InfiniteLivesActive(), lives_.CurrentLives(),
                         restorer_.GetSecondsLeftForNextRestore(), infiniteLives_.InfiniteLivesRemainingTime());
}

void LivesWidgetPresenter::SetLiveNumber(int lives) {
  if (LivesWidget* widget = widget_.get()) widget->SetLiveNumber(lives);
}

engine::Task<> LivesWidgetPresenter::AnimateFlyingLives(int livesReceived, float duration) {
  if (LivesWidget* widget = widget_.get()) co_await widget->AnimateFlyingRewards(livesReceived, {0, 0}, duration);
}

void LevelChestWidgetPresenter::UpdateVisuals(int level) {
  LevelChestWidget* widget = widget_.get();
  if (widget == nullptr) return;
  const services::ChestRange range = chests_.GetChestRangeFor(level);
  const int progress = chests_.GetLevelNumberWithinChestRange(level);
  widget->SetSliderMax(static_cast<float>(range.Lenght()));
  widget->SetSliderValue(static_cast<float>(progress));
  widget->SetSliderText(progress, range.Lenght());
  widget->SetButtonText(level);
}

// Plays the step from the level before into `currentLevel`. If that earlier level is number 4 in a
// range of 5, the text goes from 4 to 5 of 5; the length stays that of the earlier level's range,
// even when `currentLevel` begins the next one.
engine::Task<> LevelChestWidgetPresenter::AnimateProgress(int currentLevel) {
  const int previous = currentLevel - 1;
  UpdateVisuals(previous);
  const int start = chests_.GetLevelNumberWithinChestRange(previous);
  const int length = chests_.GetChestRangeFor(previous).Lenght();
  LevelChestWidget* widget = widget_.get();
  if (widget == nullptr) co_return;
  co_await widget->AnimateSliderRange(static_cast<float>(start));
  // Looked up again because the widget may have been destroyed during the wait.
  if (LevelChestWidget* still = widget_.get()) still->SetSliderText(start + 1, length);
}

}  // namespace meta::widgets
