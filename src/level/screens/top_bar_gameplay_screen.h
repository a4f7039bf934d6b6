/*
 * Declares the top bar screen and the coins widget it points to. Both hold plain pointers to
 * controls in the same prefab, which the builder sets and RemapReferences redirects in a clone.
 * Each also keeps one click subscription, made at start-up and released in OnDestroy.
 */
#pragma once

#include <string_view>

#include "engine/runtime/component.h"
#include "engine/runtime/event.h"
#include "meta/api/coins_widget.h"
#include "ui/helpers/screen_with_safe_area.h"
#include "ui/sembrolith/button.h"

namespace engine {
class Camera;
class Canvas;
class TextLabel;
}  // namespace engine

namespace level::screens {

// The coin pill of the top bar: the balance and a buy-coins button.
class TopBarCoinsWidget final : public engine::ComponentBase<TopBarCoinsWidget>, public meta::CoinsWidget {
 public:
  TopBarCoinsWidget() = default;
  // Copies the pointers but not purchase_, so a clone begins unsubscribed and makes its own
  // subscription in Start.
  TopBarCoinsWidget(const TopBarCoinsWidget& other)
      : ComponentBase(other), amountLabel(other.amountLabel), purchaseButton(other.purchaseButton) {}

  engine::TextLabel* amountLabel = nullptr;
  CalMorren::Sembrolith::UI::Components::Button* purchaseButton = nullptr;

  void SetCoins(int coins) override;
  void Start() override;
  void OnDestroy() override { purchase_.Reset(); }

 protected:
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  // The subscribed handler captures this widget, so it must be released before the widget goes
  // away.
  engine::Subscription purchase_;
};

// The bar above the board: the level number, the coins and settings.
class TopBarGameplayScreen final : public engine::ComponentBase<TopBarGameplayScreen, ui::helpers::ScreenWithSafeArea> {
 public:
  TopBarGameplayScreen() = default;
  // As in the widget, the subscription is left out; the copied pointers refer to the source's
  // objects until they are remapped.
  TopBarGameplayScreen(const TopBarGameplayScreen& other)
      : ComponentBase(other),
        canvas(other.canvas),
        settingsButton(other.settingsButton),
        coinsWidget(other.coinsWidget),
        levelLabel(other.levelLabel) {}

  engine::Canvas* canvas = nullptr;
  CalMorren::Sembrolith::UI::Components::Button* settingsButton = nullptr;
  TopBarCoinsWidget* coinsWidget = nullptr;
  engine::TextLabel* levelLabel = nullptr;

  engine::Event<> ClickedSettings;

  // Hands out the widget as its interface, or null if none was set. The return type needs its
  // namespace because this method's name hides the type inside the class.
  [[nodiscard]] meta::CoinsWidget* CoinsWidget() const { return coinsWidget; }
  void Initialize() override;
  void OnDestroy() override { settings_.Reset(); }
  // "Level {n}".
  void SetLevelNumber(int level);
  void SetCamera(engine::Camera* camera);

 protected:
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  engine::Subscription settings_;
};

inline constexpr std::string_view kTopBarGameplayScreenPrefab = "Gameplay/TopBarGameplayScreen";

void RegisterTopBarGameplayScreenPrefab();

}  // namespace level::screens
