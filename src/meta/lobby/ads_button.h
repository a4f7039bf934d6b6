#pragma once

#include <memory>
#include <string>

#include "ads/api/i_ad_manager.h"
#include "engine/di/disposable.h"
#include "engine/di/entry_points.h"
#include "engine/runtime/event.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/object_ref.h"
#include "foundation/network/network_state_provider.h"
#include "foundation/unity_events_service.h"
#include "ui/sembrolith/button.h"
#include "ui/sembrolith/sequence.h"

namespace meta {

enum class AdState { Available = 0, Loading = 1, Offline = 2 };

// A button that offers an ad and shows whether one is ready, still
// loading or out of reach offline. It stays tappable in every state: the
// screen that owns it decides what a tap does.
class ButtonWithAdsSembrolithAnimator final : public engine::ComponentBase<ButtonWithAdsSembrolithAnimator> {
 public:
  ButtonWithAdsSembrolithAnimator() = default;
  ButtonWithAdsSembrolithAnimator(const ButtonWithAdsSembrolithAnimator& other)
      : ComponentBase(other),
        button(other.button),
        adIsReady(other.adIsReady),
        adIsLoading(other.adIsLoading),
        noInternet(other.noInternet),
        tooltipOpen(other.tooltipOpen),
        tooltipClose(other.tooltipClose),
        stateVisual(other.stateVisual) {}

  CalMorren::Sembrolith::UI::Components::Button* button = nullptr;
  CalMorren::Sembrolith::Sequence adIsReady, adIsLoading, noInternet, tooltipOpen, tooltipClose;
  engine::Event<> AdsButtonClicked;

  void SetAdState(AdState state);
  [[nodiscard]] AdState State() const { return state_; }
  void OpenTooltip() { Play(tooltipOpen); }
  void CloseTooltip() { Play(tooltipClose); }

 protected:
  void Start() override;
  void OnDestroy() override { clicked_.Reset(); }
  void RemapReferences(const engine::CloneMap& map) override {
    button = map(button);
    stateVisual = map(stateVisual);
  }

 private:
  void Play(CalMorren::Sembrolith::Sequence& sequence);

 public:
  // Where the state sequences play: the badge's own visual object.
  CalMorren::Sembrolith::VisualObject* stateVisual = nullptr;

 private:
  AdState state_ = AdState::Loading;
  engine::Subscription clicked_;
};

// An ad button as the screens build it: a green face with `label` and a
// state badge (lit when ready, amber while loading, grey offline).
ButtonWithAdsSembrolithAnimator& BuildAdsButton(engine::Transform& parent, const std::string& label,
                                                engine::Vector2 size);

// A plainer ad button: shown or hidden, ready (tappable) or loading.
class AdsButton final : public engine::ComponentBase<AdsButton> {
 public:
  AdsButton() = default;
  AdsButton(const AdsButton& other)
      : ComponentBase(other), adsButton(other.adsButton), visualObject(other.visualObject) {}

  CalMorren::Sembrolith::UI::Components::Button* adsButton = nullptr;
  engine::GameObject* visualObject = nullptr;
  engine::Event<> AdsButtonClicked;

  void Show() { SetShown(true); }
  void Hide() { SetShown(false); }
  void SetReadyState() { SetTappable(true); }
  void SetLoadingState() { SetTappable(false); }

 protected:
  void Start() override;
  void OnDestroy() override { clicked_.Reset(); }
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void SetShown(bool shown);
  void SetTappable(bool tappable);
  engine::Subscription clicked_;
};

// Works out whether an ad of its kind can be shown and tells the button:
// once when a screen attaches it, and on every change while following the
// frames between Initialize and Dispose.
class AdsButtonPresenter : public engine::di::IInitializable, public engine::IDisposable {
 public:
  AdsButtonPresenter(std::shared_ptr<ads::IAdManager> adManager,
                     std::shared_ptr<Calmorren::Network::INetworkStateProvider> network,
                     std::shared_ptr<foundation::IUnityEventsService> events)
      : adManager_(std::move(adManager)), network_(std::move(network)), events_(std::move(events)) {}

  void Enter(ButtonWithAdsSembrolithAnimator* adsButton);
  void Exit() { adsButton_ = nullptr; }
  void Tick();
  void Initialize() override;
  void Dispose() override { frame_.Reset(); }
  [[nodiscard]] AdState CachedState() const { return cachedState_; }

 protected:
  [[nodiscard]] virtual AdState GetAdState() const = 0;
  // Loaded wins; otherwise loading while online, out of reach offline.
  [[nodiscard]] AdState ConvertToAdState(bool hasCachedAd) const;
  [[nodiscard]] const ads::IAdManager& AdManager() const { return *adManager_; }

 private:
  void SetButtonState(AdState state);

  std::shared_ptr<ads::IAdManager> adManager_;
  std::shared_ptr<Calmorren::Network::INetworkStateProvider> network_;
  std::shared_ptr<foundation::IUnityEventsService> events_;
  engine::ObjectRef<ButtonWithAdsSembrolithAnimator> adsButton_;
  AdState cachedState_ = AdState::Loading;
  engine::Subscription frame_;
};

class RewardedAdsButtonPresenter final : public AdsButtonPresenter {
 public:
  using AdsButtonPresenter::AdsButtonPresenter;

 protected:
  [[nodiscard]] AdState GetAdState() const override { return ConvertToAdState(AdManager().HasCachedRewardedVideo()); }
};

class InterstitialAdsButtonPresenter final : public AdsButtonPresenter {
 public:
  using AdsButtonPresenter::AdsButtonPresenter;

 protected:
  [[nodiscard]] AdState GetAdState() const override { return ConvertToAdState(AdManager().HasCachedInterstitial()); }
};

}  // namespace meta
