/*
 * Runs one visit to the lives screen. Enter waits for the screen instance, hands its widgets to
 * three child presenters, fills it from the configuration and the lives services, wires the events
 * and opens it last. Exit detaches those presenters, drops the subscriptions and destroys the
 * instance once the closing has finished. Both share screen_, which the service callbacks look up
 * anew at each change.
 */
#include "meta/lives/lives_inventory_screen_presenter.h"

#include "engine/runtime/log.h"
#include "ui/sembrolith/awaitable_extensions.h"

namespace meta {

std::string LivesInventoryScreenPresenter::TitleFor(int lives) {
  if (lives == 0) return ScreenTexts::NoMoreLives;
  std::string text = ScreenTexts::MoreThanOneLive;
  // The text must contain the placeholder, since replace throws std::out_of_range when find comes
  // back with npos. For 3 lives the result is "You have 3 lives, earn more below".
  text.replace(text.find("{0}"), 3, std::to_string(lives));
  return text;
}

void LivesInventoryScreenPresenter::Tap(void (AudioService::*sound)(), engine::Event<>& raised) {
  (services_.audio.*sound)();
  services_.haptics.TriggerGlimoType(device::GlimoHapticType::ButtonTap);
  raised.Raise();
}

engine::Task<> LivesInventoryScreenPresenter::Enter() {
  LivesInventoryScreen* screen = co_await services_.screens->GetInstanceAsync(flow::AssetScope::Singleton);
  screen_ = screen;
  const auto loaded = services_.livesConfig->Load();
  if (!loaded.Result) engine::Log::Error("Lives inventory: no lives configuration; no refill is offered");
  // A failed load does not stop the visit: the screen is then filled from a default-constructed
  // configuration.
  const app::LivesConfig config = loaded.Result.value_or(app::LivesConfig{});

  coins_->Enter(screen->CoinsWidget()).Forget();
  lives_->Enter(screen->LivesWidget());
  adsButton_->Enter(screen->AdsButton());

  const int current = services_.lives.CurrentLives();
  screen->SetUp({TitleFor(current), services_.restorer.GetSecondsLeftForNextRestore(), config.priceCoins,
                 config.amountForRewarded, config.enableRewardedPurchase, current});

  // Cleared first, so a repeated Enter replaces the earlier handlers instead of adding a second
  // set that would raise the events twice.
  screenSubscriptions_.clear();
  serviceSubscriptions_.clear();
  if (ButtonWithAdsSembrolithAnimator* ads = screen->AdsButton())
    screenSubscriptions_.push_back(
        ads->AdsButtonClicked.Subscribe([this] { Tap(&AudioService::PlayForwardButtonPressed, AdButtonClicked); }));
  screenSubscriptions_.push_back(screen->CoinsButtonClicked.Subscribe(
      [this] { Tap(&AudioService::PlayForwardButtonPressed, CoinButtonClicked); }));
  screenSubscriptions_.push_back(
      screen->CloseClicked.Subscribe([this] { Tap(&AudioService::PlayBackButtonPressed, CloseClicked); }));
  if (widgets::CoinsWidget* coinsWidget = screen->CoinsWidget())
    screenSubscriptions_.push_back(coinsWidget->ClickedPurchaseCoins.Subscribe([this] { CoinsWidgetClicked.Raise(); }));
  serviceSubscriptions_.push_back(services_.restorer.LivesRestoreRemainingTimeChanged.Subscribe([this] {
    if (LivesInventoryScreen* shown = screen_.get())
      shown->RefreshNextLifeTimer(services_.restorer.GetSecondsLeftForNextRestore());
  }));
  serviceSubscriptions_.push_back(services_.lives.LivesAmountChanged.Subscribe([this] {
    if (LivesInventoryScreen* shown = screen_.get()) shown->RefreshLivesAmount(services_.lives.CurrentLives());
  }));

  screen->SetCamera(services_.camera.Camera());
  screen->SetSafeAreaOffset(services_.safeArea.GetOffset());
  screen->Open(false);
}

engine::Task<> LivesInventoryScreenPresenter::Exit() {
  coins_->Exit().Forget();
  lives_->Exit();
  adsButton_->Exit();
  // Released ahead of the null check, so the service handlers go even when the screen object has
  // already disappeared.
  serviceSubscriptions_.clear();
  LivesInventoryScreen* screen = screen_.get();
  if (screen == nullptr) co_return;
  screenSubscriptions_.clear();
  co_await CalMorren::Sembrolith::ScreenExtensions::CloseAsync(*screen, false);
  services_.screens->DestroyInstance();
  screen_ = nullptr;
}

}  // namespace meta
