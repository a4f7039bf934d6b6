/*
 * Declares the view component of the lives screen and the key its prefab is registered under. The
 * prefab builder fills the public pointers, Initialize connects the buttons to the two events, and
 * SetUp and the Refresh methods push values into the labels. Copying and RemapReferences work as a
 * pair: the copy takes over the pointers, then the remap turns them towards the clone's own parts.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/event.h"
#include "engine/ui/button.h"
#include "engine/ui/text_label.h"
#include "meta/lobby/ads_button.h"
#include "meta/widgets/coins_widget.h"
#include "meta/widgets/lives_widget.h"
#include "ui/helpers/screen_with_safe_area.h"
#include "ui/sembrolith/button.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

namespace meta {

// How many lives the player has, the countdown to the next one, a full
// refill for coins and, when offered, lives for a rewarded video.
class LivesInventoryScreen final : public engine::ComponentBase<LivesInventoryScreen, ui::helpers::ScreenWithSafeArea> {
 public:
  // One snapshot for SetUp. AmountGivenByAd is used only when IsRewardedAdEnable is true.
  struct ViewData {
    std::string Title;
    int SecondsForNextLive = 0;
    int CoinsCost = 0;
    int AmountGivenByAd = 0;
    bool IsRewardedAdEnable = false;
    int CurrentLivesAmount = 0;
  };

  LivesInventoryScreen() = default;
  // Leaves out the events and subscriptions on purpose of cloning: a copy starts with no listeners
  // and must run its own Initialize before taps raise anything.
  LivesInventoryScreen(const LivesInventoryScreen& other)
      : ComponentBase(other),
        canvas(other.canvas),
        closeButton(other.closeButton),
        backgroundButton(other.backgroundButton),
        coinsWidget(other.coinsWidget),
        livesWidget(other.livesWidget),
        titleLabel(other.titleLabel),
        nextLifeTimerLabel(other.nextLifeTimerLabel),
        currentCountLivesLabel(other.currentCountLivesLabel),
        coinsButton(other.coinsButton),
        coinCostLabel(other.coinCostLabel),
        amountGivenByCoinsLabel(other.amountGivenByCoinsLabel),
        amountGiveByAdLabel(other.amountGiveByAdLabel),
        adsButton(other.adsButton),
        adPurchasePanel(other.adPurchasePanel) {}

  // These pointers do not own their targets. The methods check the ones they use for null, while
  // the accessors below return them unchecked.
  engine::Canvas* canvas = nullptr;
  CalMorren::Sembrolith::UI::Components::Button* closeButton = nullptr;
  engine::Button* backgroundButton = nullptr;
  widgets::CoinsWidget* coinsWidget = nullptr;
  widgets::LivesWidget* livesWidget = nullptr;
  engine::TextLabel* titleLabel = nullptr;
  engine::TextLabel* nextLifeTimerLabel = nullptr;
  engine::TextLabel* currentCountLivesLabel = nullptr;
  CalMorren::Sembrolith::UI::Components::Button* coinsButton = nullptr;
  engine::TextLabel* coinCostLabel = nullptr;
  engine::TextLabel* amountGivenByCoinsLabel = nullptr;
  engine::TextLabel* amountGiveByAdLabel = nullptr;
  ButtonWithAdsSembrolithAnimator* adsButton = nullptr;
  engine::GameObject* adPurchasePanel = nullptr;

  // Listeners are dropped in OnDestroy, so they have to subscribe anew to each screen instance.
  engine::Event<> CoinsButtonClicked;
  engine::Event<> CloseClicked;

  [[nodiscard]] widgets::CoinsWidget* CoinsWidget() const { return coinsWidget; }
  [[nodiscard]] widgets::LivesWidget* LivesWidget() const { return livesWidget; }
  [[nodiscard]] ButtonWithAdsSembrolithAnimator* AdsButton() const { return adsButton; }

  void Initialize() override;
  void SetCamera(engine::Camera* camera);
  void SetUp(const ViewData& data);
  void RefreshNextLifeTimer(int seconds);
  void RefreshLivesAmount(int lives);
  // Minutes and seconds, two digits each; from an hour up the hours lead
  // (1:00:05), so a long wait never reads as a short one.
  [[nodiscard]] static std::string FormatSeconds(int seconds) { return widgets::FormatSeconds(seconds); }

 protected:
  void OnDestroy() override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  // Holds the button handlers, which capture this; Initialize and OnDestroy both empty it.
  std::vector<engine::Subscription> subscriptions_;
};

// Shared by the prefab registration and the asset source, which must use the same key to find each
// other.
inline constexpr std::string_view kLivesInventoryScreenPrefab = "Meta/LivesInventoryScreen";

void RegisterLivesInventoryScreenPrefab();

}  // namespace meta
