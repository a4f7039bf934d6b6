/*
 * Shows the number of lives with either a countdown or the infinite-lives state, and plays life
 * fly-outs. RefreshLives sets the whole display from the values passed in and keeps no timer, so a
 * countdown moves only when it is called again. Fly-outs go through the handler made in Awake,
 * which writes the number back with SetLiveNumber.
 */
#include "meta/widgets/lives_widget.h"

#include <cstdio>

namespace meta::widgets {

void LivesWidgetParticleHandler::SetWidgetValue(int value) { Widget.SetLiveNumber(value); }

std::string LivesWidgetParticleHandler::GetWidgetCurrentTextValue() const { return Widget.CounterText(); }

std::string FormatSeconds(int seconds) {
  // A countdown that has run past its end shows 00:00 rather than a negative time.
  seconds = std::max(0, seconds);
  char text[24];
  // 3599 gives 59:59, 3600 gives 1:00:00 and 3725 gives 1:02:05.
  if (seconds >= 3600)
    std::snprintf(text, sizeof text, "%d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
  else
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
  return text;
}

void LivesWidget::SetLiveNumber(int lives) {
  // 99 shows as it is, 100 and above as 99+.
  if (livesCounter != nullptr)
    livesCounter->set_text(lives > MaxVisibleLives ? std::to_string(MaxVisibleLives) + "+" : std::to_string(lives));
}

void LivesWidget::RefreshLives(bool isInfiniteLivesActive, int currentLives, int secondsUntilNextLive,
                               int secondsUntilInfiniteLivesExpire) {
  // The counter and the infinite-lives icon swap places, so one hides as the other shows.
  if (livesCounter != nullptr) livesCounter->gameObject().SetActive(!isInfiniteLivesActive);
  if (infiniteLivesIcon != nullptr) infiniteLivesIcon->SetActive(isInfiniteLivesActive);
  if (isInfiniteLivesActive) {
    if (livesLabel != nullptr) livesLabel->set_text(FormatSeconds(secondsUntilInfiniteLivesExpire));
    return;
  }
  SetLiveNumber(currentLives);
  const bool full = currentLives >= LivesBeforeCountdownShown;
  if (livesLabel != nullptr) livesLabel->set_text(full ? LivesFullText : FormatSeconds(secondsUntilNextLive));
  // Needs both fewer than five lives and the flag from SetVisibleAddButton, which by itself
  // changes nothing on screen.
  if (refillButtonRoot != nullptr) refillButtonRoot->SetActive(!full && isVisibleRefillButton_);
}

engine::Task<> LivesWidget::AnimateFlyingRewards(int livesReceived, engine::Vector2 source, float duration) {
  // Without an emitter the task completes at once, so a caller awaiting it carries on.
  if (flyingParticles == nullptr) co_return;
  co_await handler_->AnimateFlyingReward(*flyingParticles, livesReceived, source, duration);
}

void LivesWidget::Start() {
  if (refillButton != nullptr)
    refill_ = refillButton->Clicked().Subscribe(
        [this](CalMorren::Sembrolith::UI::IClickable&) { RefillButtonClicked.Raise(); });
}

void LivesWidget::RemapReferences(const engine::CloneMap& map) {
  livesCounter = map(livesCounter);
  livesLabel = map(livesLabel);
  heartIcon = map(heartIcon);
  infiniteLivesIcon = map(infiniteLivesIcon);
  flyingParticles = map(flyingParticles);
  refillButtonRoot = map(refillButtonRoot);
  refillButton = map(refillButton);
}

}  // namespace meta::widgets
