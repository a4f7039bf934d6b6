/*
 * Declares the lost level screen as a UI component that also fulfils the interface its presenter
 * talks to. Public pointers hold the parts, which the builder sets and a clone remaps, and the
 * setters reach the parts through them. Clicks travel the other way, from the buttons through the
 * handlers made in Initialize to the events that the accessors hand out. Those handlers last until
 * OnDestroy.
 */
#pragma once

#include <string_view>

#include "engine/runtime/component.h"
#include "engine/runtime/event.h"
#include "level/flow/lose_revivable_gameplay_screen_presenter.h"
#include "ui/sembrolith/button.h"
#include "ui/sembrolith/screen.h"
#include "ui/sembrolith/sequence.h"

namespace engine {
// The header only uses pointers to these types, so a forward declaration is enough; code that
// calls into them has to include their own headers.
class Camera;
class Canvas;
class GameObject;
class TextLabel;
}  // namespace engine

namespace CalMorren::Sembrolith {
class VisualObject;
}

namespace Calmorren::Game {
class GlimoShopLoseOfferView;
}

namespace meta {
class ButtonWithAdsSembrolithAnimator;
}

namespace meta::widgets {
class CoinsWidget;
class LivesWidget;
}  // namespace meta::widgets

namespace app {

// The screen that offers to continue a lost level: the player's coins and
// lives, the step's texts and picture, the revive for its price, the
// rewarded try again, close, and the lose offer's card under the panel.
class LoseRevivableGameplayScreen final
    : public engine::ComponentBase<LoseRevivableGameplayScreen, CalMorren::Sembrolith::UI::Components::Screen>,
      public level::gameplay::ILoseRevivableGameplayScreen {
 public:
  LoseRevivableGameplayScreen() = default;
  LoseRevivableGameplayScreen(const LoseRevivableGameplayScreen& other);

  // These pointers don't own their targets, which live in the screen's object tree. They may be
  // null, and the setters then skip the missing part.
  engine::Canvas* canvas = nullptr;
  meta::widgets::CoinsWidget* coinsWidget = nullptr;
  meta::widgets::LivesWidget* livesWidget = nullptr;
  engine::GameObject* forceBanner = nullptr;
  engine::TextLabel* headerLabel = nullptr;
  engine::TextLabel* subtitleLabel = nullptr;
  engine::GameObject* lifeStepContainer = nullptr;
  engine::GameObject* imageContinueContainer = nullptr;
  engine::GameObject* imageAreYouSureContainer = nullptr;
  engine::TextLabel* revivePriceLabel = nullptr;
  CalMorren::Sembrolith::UI::Components::Button* reviveButton = nullptr;
  CalMorren::Sembrolith::UI::Components::Button* closeButton = nullptr;
  meta::ButtonWithAdsSembrolithAnimator* buttonWithAdsSembrolithAnimator = nullptr;
  engine::GameObject* tryAgainButtonContainer = nullptr;
  Calmorren::Game::GlimoShopLoseOfferView* glimoShopLoseOfferView = nullptr;
  // Played on `refreshVisual` when the prompt step is shown.
  CalMorren::Sembrolith::Sequence refresh;
  CalMorren::Sembrolith::VisualObject* refreshVisual = nullptr;

  // A clone gets fresh events, so listeners have to subscribe on the instance that is shown and
  // not on the prefab.
  engine::Event<> ReviveButtonClickedEvent;
  engine::Event<> CloseButtonClickedEvent;
  engine::Event<> ClickedCoinsWidgetEvent;

  [[nodiscard]] meta::ButtonWithAdsSembrolithAnimator* AdsButton() const { return buttonWithAdsSembrolithAnimator; }
  // The method shares its name with the type it returns, so inside the class the type has to be
  // written with its namespace.
  [[nodiscard]] Calmorren::Game::GlimoShopLoseOfferView* GlimoShopLoseOfferView() const {
    return glimoShopLoseOfferView;
  }

  void Initialize() override;
  void OnDestroy() override;

  meta::CoinsWidget* CoinsWidget() override;
  meta::LivesWidget* LivesWidget() override;
  void SetContinueStepOutOfMoves(int extraMoves) override;
  void SetPromptStep() override;
  void SetTryAgainButtonVisibility(bool visible) override;
  void SetLoseOfferVisibility(bool visible) override;
  void SetCamera(engine::Camera* camera) override;
  void SetRevivePrice(int revivePrice) override;
  void SetLoseReason(LoseReason reason) override;
  // Joins the interface's Open to the one of Screen; without the qualifier the function would call
  // itself.
  void Open(bool instant) override { Screen::Open(instant); }
  engine::Task<> CloseAsync() override;
  engine::Event<>& ReviveButtonClicked() override { return ReviveButtonClickedEvent; }
  engine::Event<>& CloseButtonClicked() override { return CloseButtonClickedEvent; }
  engine::Event<>& ClickedCoinsWidget() override { return ClickedCoinsWidgetEvent; }
  engine::Event<>& AdsButtonClicked() override;

 protected:
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  // With prompt true the heart and its "-1" pill are shown, with false the plus.
  void ShowStep(const char* header, const char* subtitle, bool prompt);

  // Set by Initialize and reset by OnDestroy, because their handlers refer to this screen.
  engine::Subscription revive_;
  engine::Subscription close_;
  engine::Subscription coins_;
  // Never raised: what a screen without its ad button reports.
  engine::Event<> noAdsButton_;
};

// Registration uses this name, so a lookup has to use the same string.
inline constexpr std::string_view kLoseRevivableGameplayScreenPrefab = "Gameplay/LoseRevivableGameplayScreen";

void RegisterLoseRevivableGameplayScreenPrefab();

}  // namespace app
