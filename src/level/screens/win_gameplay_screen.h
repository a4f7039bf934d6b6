#pragma once

#include <string_view>

#include "engine/runtime/component.h"
#include "engine/runtime/event.h"
#include "level/screens/ads_button_view.h"
#include "ui/sembrolith/button.h"
#include "ui/sembrolith/screen.h"

namespace engine {
class Camera;
class Canvas;
class GameObject;
class TextLabel;
}  // namespace engine

namespace level::screens {

// Shown when a level is won: the level number, the coins won, a collect
// button and, when offered, the watch-ad multiplier.
class WinGameplayScreen final
    : public engine::ComponentBase<WinGameplayScreen, CalMorren::Sembrolith::UI::Components::Screen> {
 public:
  WinGameplayScreen() = default;
  WinGameplayScreen(const WinGameplayScreen& other);

  engine::Canvas* canvas = nullptr;
  engine::GameObject* levelTab = nullptr;
  engine::TextLabel* levelLabel = nullptr;
  engine::TextLabel* coinsLabel = nullptr;
  engine::TextLabel* coinsMultiplierLabel = nullptr;
  CalMorren::Sembrolith::UI::Components::Button* collectButton = nullptr;
  AdsButtonView* watchAdButton = nullptr;
  engine::GameObject* adPurchasePanel = nullptr;

  engine::Event<> CollectButtonClicked;

  [[nodiscard]] AdsButtonView* WatchAdButton() const { return watchAdButton; }
  void Initialize() override;
  void OnDestroy() override { collect_.Reset(); }
  void SetCamera(engine::Camera* camera);
  // "Level {n}"; a number of 0 or less hides the caption.
  void SetLevelLabel(int levelNumber);
  // "+ {n}".
  void SetCoins(int coins);
  // "Get x{n}", the multiplier rounded half away from zero.
  void SetCoinsMultiplier(float coinsMultiplier);
  void SetEnableAdWatchButton(bool enable);

 protected:
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  engine::Subscription collect_;
};

inline constexpr std::string_view kWinGameplayScreenPrefab = "Gameplay/WinGameplayScreen";

void RegisterWinGameplayScreenPrefab();

}  // namespace level::screens
