/*
 * Runs one visit to the lobby, from fetching the screen to destroying it. Enter fills and opens
 * the screen, then starts the sequence run without awaiting it, so that run and Exit can overlap.
 * They coordinate through the token from run_ and through screen_, which is read again after waits
 * because the screen may be gone. Button subscriptions collect in buttons_ in two steps, the start
 * button before the sequences and the others after them.
 */
#include "meta/lobby/menu_screen_presenter.h"

#include <algorithm>

#include "meta/lobby/portrait_sprites.h"
#include "ui/sembrolith/awaitable_extensions.h"

namespace meta {

MenuScreenPresenter::MenuScreenPresenter(MenuScreenServices services,
                                         std::unique_ptr<widgets::CoinsWidgetPresenter> coins,
                                         std::unique_ptr<widgets::LivesWidgetPresenter> lives,
                                         std::vector<std::shared_ptr<IMenuSequence>> sequences)
    : services_(std::move(services)),
      coins_(std::move(coins)),
      lives_(std::move(lives)),
      sequences_(std::move(sequences)) {}

engine::Task<> MenuScreenPresenter::Enter() {
  MenuScreen* screen = co_await services_.screens.GetInstanceAsync(flow::AssetScope::Singleton);
  screen_ = screen;
  // Subscribed before the coins widget is awaited, so a profile change arriving during that wait
  // still reaches the portrait.
  profileUpdated_ =
      services_.profiles.UserProfileUpdated.Subscribe([this](const app::UserProfile&) { UpdatePortrait(); });
  screen->SetCamera(services_.camera.Camera());
  screen->SetSafeAreaOffset(services_.safeArea.GetOffset());
  screen->SetLevelNumber(services_.progression.CurrentLevelNumber());
  screen->Open(false);
  co_await coins_->Enter(screen->CoinsWidget());
  lives_->Enter(screen->LivesWidget());
  UpdatePortrait();
  services_.audio.PlayLobbyMusic();
  // Each visit needs a new source: the one Exit cancelled would stop the next run at its first
  // check.
  run_ = engine::CancellationTokenSource();
  StartMenuSequences(run_.Token()).Forget();
}

engine::Task<> MenuScreenPresenter::StartMenuSequences(engine::CancellationToken stop) {
  // Equal priorities keep their registration order.
  std::vector<std::pair<int, std::size_t>> order;
  // Pairing the priority with the index makes a plain sort keep ties in order. Priorities 20, 10,
  // 10 become (20,0), (10,1), (10,2) and sort to (10,1), (10,2), (20,0), so sequence 1 plays
  // first, then 2, then 0.
  for (std::size_t i = 0; i < sequences_.size(); ++i) order.emplace_back(sequences_[i]->Priority(), i);
  std::ranges::sort(order);
  std::vector<std::shared_ptr<IMenuSequence>> sorted;
  for (const auto& [priority, index] : order) sorted.push_back(sequences_[index]);
  services_.bottomBar.SetInteractability(false);
  for (const auto& sequence : sorted) sequence->Setup(*this);
  MenuScreen* screen = screen_.get();
  if (screen == nullptr || stop.IsCancellationRequested()) co_return;
  // Start is connected before anything plays, so a tap can cut the animations short;
  // OnClickedStart decides whether it counts.
  buttons_.push_back(screen->ClickedStart.Subscribe([this] { OnClickedStart(); }));
  sequencesPlaying_ = true;
  for (const auto& sequence : sorted) {
    co_await sequence->Play();
    // Left meanwhile: the lobby's screens are going away.
    if (stop.IsCancellationRequested()) co_return;
  }
  sequencesPlaying_ = false;
  // The pointer taken before the loop may be stale after the awaits, so it is fetched again.
  screen = screen_.get();
  if (screen == nullptr) co_return;
  services_.bottomBar.SetInteractability(true);
  buttons_.push_back(screen->ClickedSettings.Subscribe([this] {
    ButtonFeedback();
    ClickedSettings.Raise();
  }));
  buttons_.push_back(screen->ClickedUserProfile.Subscribe([this] {
    ButtonFeedback();
    ClickedUserProfile.Raise();
  }));
  buttons_.push_back(screen->ClickedShop.Subscribe([this] { ClickedShop.Raise(); }));
  if (widgets::LivesWidget* lives = screen->LivesWidget()) {
    buttons_.push_back(lives->RefillButtonClicked.Subscribe([this] { LivesRefillButtonClicked.Raise(); }));
    lives->SetVisibleAddButton(true);
    lives_->Refresh();
  }
}

engine::Task<> MenuScreenPresenter::Exit() {
  // The run checks its token after each Play and then returns early, without unlocking the bar or
  // connecting the other buttons. That return also skips its own reset of sequencesPlaying_, hence
  // the reset here.
  run_.Cancel();
  sequencesPlaying_ = false;
  profileUpdated_.Reset();
  co_await coins_->Exit();
  lives_->Exit();
  MenuScreen* screen = screen_.get();
  if (screen == nullptr) co_return;
  // Dropped before the closing is awaited, so taps made while the screen closes raise nothing.
  buttons_.clear();
  co_await CalMorren::Sembrolith::ScreenExtensions::CloseAsync(*screen, false);
  services_.screens.DestroyInstance();
}

void MenuScreenPresenter::UpdatePortrait() {
  MenuScreen* screen = screen_.get();
  if (screen == nullptr) return;
  const app::UserProfile profile = services_.profiles.GetCurrentUserProfile();
  // A load without a result counts as an empty set. If no portrait is found for the id, the screen
  // gets null and its image is cleared.
  const auto portraits = services_.portraits->Load().Result.value_or(app::PortraitSprites{});
  const auto portrait = app::PortraitSpritesExtensions::GetPortrait(portraits, profile.portraitId);
  screen->SetUserProfileImage(portrait ? LoadPortrait(*portrait) : nullptr);
}

void MenuScreenPresenter::ButtonFeedback() {
  services_.haptics.TriggerGlimoType(device::GlimoHapticType::ButtonTap);
  services_.audio.PlayForwardButtonPressed();
}

void MenuScreenPresenter::OnClickedStart() {
  // Asks all sequences, not just the one playing, so a single refusal blocks the tap. With no
  // sequences the tap goes straight through.
  if (std::ranges::any_of(sequences_, [](const auto& sequence) { return !sequence->CanBeSkip(); })) return;
  ButtonFeedback();
  ClickedStart.Raise();
}

void MenuScreenPresenter::SetCoins(int coinsToDisplay) {
  // Without a screen or widget the number is dropped, not kept for the next visit.
  if (MenuScreen* screen = screen_.get(); screen != nullptr && screen->CoinsWidget() != nullptr)
    screen->CoinsWidget()->SetCoins(coinsToDisplay);
}

void MenuScreenPresenter::SetLives(int livesToDisplay) {
  if (MenuScreen* screen = screen_.get(); screen != nullptr && screen->LivesWidget() != nullptr)
    screen->LivesWidget()->SetLiveNumber(livesToDisplay);
}

engine::Task<> MenuScreenPresenter::AnimateFlyingCoins(int coinsReceived) {
  co_await coins_->AnimateFlyingCoins(coinsReceived, {0, 0, 0}, kCoinsFlyoutDuration, false);
}

engine::Task<> MenuScreenPresenter::AnimateFlyingLives(int livesReceived) {
  co_await lives_->AnimateFlyingLives(livesReceived, kLivesFlyoutDuration);
}

widgets::LevelChestWidget* MenuScreenPresenter::GetLevelChestWidget() const {
  MenuScreen* screen = screen_.get();
  return screen != nullptr ? screen->LevelChestWidget() : nullptr;
}

}  // namespace meta
