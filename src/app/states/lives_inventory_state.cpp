/*
 * Refills lives for coins or for a watched video, then leaves the overlay. Enter shows the screen
 * and subscribes to its buttons and to changes of the life count; Exit drops those subscriptions.
 * The coin path checks configuration, price and missing lives before it charges, and the video
 * path grants lives only after a rewarded result. Both end in CloseScreen, which a change of the
 * life count can also reach, so closing_ lets just the first call through.
 */
#include "app/states/lives_inventory_state.h"

#include "ads/api/placements.h"
#include "engine/async/awaitables.h"
#include "engine/runtime/log.h"

namespace app {

using analytics::ScreenType;

LivesInventoryState::LivesInventoryState(
    meta::ILivesInventoryScreenPresenter& livesInventoryScreenPresenter, BackTrigger& backTrigger,
    meta::IUserCoinsService& userCoinsService, meta::IUserLivesService& userLivesService, ads::IAdManager& adManager,
    Calmorren::Data::IDataSource<LivesConfig>& livesConfigSource, GlimoShopTrigger& glimoShopTrigger,
    meta::IMenuScreenPresenter& menuScreenPresenter, analytics::IAnalyticsService& analyticsService,
    analytics::IMetaDataAnalytics& metaDataAnalytics, device::INotificationTip& notificationTip)
    : livesInventoryScreenPresenter_(livesInventoryScreenPresenter),
      backTrigger_(backTrigger),
      userCoinsService_(userCoinsService),
      userLivesService_(userLivesService),
      adManager_(adManager),
      livesConfigSource_(livesConfigSource),
      glimoShopTrigger_(glimoShopTrigger),
      menuScreenPresenter_(menuScreenPresenter),
      analyticsService_(analyticsService),
      metaDataAnalytics_(metaDataAnalytics),
      notificationTip_(notificationTip) {}

engine::Task<> LivesInventoryState::Enter() {
  // If the same object is entered again, a flag left set by the last visit would make CloseScreen
  // return at once.
  closing_ = false;
  co_await livesInventoryScreenPresenter_.Enter();
  // Taps in the screen's first moments are not taken.
  co_await engine::Delay(kWiringDelaySeconds);
  auto& presenter = livesInventoryScreenPresenter_;
  subscriptions_.push_back(presenter.CoinButtonClicked.Subscribe([this] { OnCoinsClicked(); }));
  subscriptions_.push_back(presenter.AdButtonClicked.Subscribe([this] { OnAdButtonClicked(); }));
  subscriptions_.push_back(presenter.CloseClicked.Subscribe([this] { OnCloseClicked(); }));
  subscriptions_.push_back(presenter.CoinsWidgetClicked.Subscribe([this] { CoinsWidgetClicked(); }));
  subscriptions_.push_back(userLivesService_.LivesAmountChanged.Subscribe([this] { OnLivesAmountChanged(); }));
}

engine::Task<> LivesInventoryState::Exit() {
  subscriptions_.clear();
  return engine::Task<>::CompletedTask();
}

void LivesInventoryState::CloseScreen() {
  if (closing_) return;
  closing_ = true;
  // Started but not awaited, so the back trigger fires without waiting for the presenter to
  // finish.
  livesInventoryScreenPresenter_.Exit().Forget();
  backTrigger_.Fire();
}

void LivesInventoryState::OnLivesAmountChanged() {
  if (userLivesService_.CurrentLives() >= kFullLives) CloseScreen();
}

// Empty when the source gives no result, after logging the error code; both callers then stop
// without granting lives.
std::optional<LivesConfig> LivesInventoryState::LoadConfig() {
  auto loaded = livesConfigSource_.Load();
  if (!loaded.Result)
    engine::Log::Error("Lives inventory: no lives configuration (error " + std::to_string(loaded.ErrorCode) + ")");
  return std::move(loaded.Result);
}

void LivesInventoryState::OnCoinsClicked() {
  const auto config = LoadConfig();
  if (!config) return;
  const int price = config->priceCoins;
  // Comes before the check for missing lives, so a player short of coins is sent to the shop even
  // with full lives. Holding exactly the price is enough to buy.
  if (userCoinsService_.CurrentCoins() < price) {
    analyticsService_.StoreOpen(ScreenType::LivesInventoryScreen);
    glimoShopTrigger_.Fire();
    return;
  }
  // The price is the same however many lives are missing: from 2 lives count is 3, and at five or
  // more it is below 1, so nothing is charged.
  const int count = kFullLives - userLivesService_.CurrentLives();
  if (count < 1) return;
  userCoinsService_.RemoveCoins(price);
  userLivesService_.AddLives(count);
  // Sets the menu to the number from before the refill, 5 - 3 = 2 in that case, so the three
  // flying lives start from the old count.
  menuScreenPresenter_.SetLives(userLivesService_.CurrentLives() - count);
  menuScreenPresenter_.AnimateFlyingLives(count).Forget();
  analyticsService_.CoinsTransactionOneItem(ScreenType::LivesInventoryScreen, -price, userCoinsService_.CurrentCoins(),
                                            "Live", count, "life_refill", std::nullopt);
  analyticsService_.LivesTransaction(ScreenType::LivesInventoryScreen, count, userLivesService_.CurrentLives(), "coins",
                                     std::nullopt);
  CloseScreen();
}

engine::Task<> LivesInventoryState::ShowAdAndGiveRewards() {
  metaDataAnalytics_.SetScreenName("LivesInventoryScreen");
  const ads::AdShowResult result = adManager_.ShowRewardedVideo(ads::Placements::RewardedLives);
  const bool rewarded = co_await result.Task;
  if (!rewarded) {
    notificationTip_.ShowAdFailure(result.WasShown, kAdFailureSeconds);
    co_return;
  }
  const auto config = LoadConfig();
  if (!config) co_return;
  userLivesService_.AddLives(config->amountForRewarded);
  analyticsService_.LivesTransaction(ScreenType::LivesInventoryScreen, config->amountForRewarded,
                                     userLivesService_.CurrentLives(), "ad_impression", std::nullopt);
  // Needed for a reward that stays below five: 1 life plus 1 gives 2, and OnLivesAmountChanged
  // would leave the screen open.
  CloseScreen();
}

}  // namespace app
