/*
 * Holds the lobby's widget pointers and outgoing events, so a presenter can fill the screen and
 * listen to it without knowing its layout. A copy starts with the source's pointers, and
 * RemapReferences receives the clone map through which such pointers can be turned into the
 * clone's own. Events and subscriptions stay behind with the source, so a copy has to be wired up
 * and listened to afresh.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/runtime/event.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "meta/widgets/coins_widget.h"
#include "meta/widgets/level_chest_widget.h"
#include "meta/widgets/lives_widget.h"
#include "ui/helpers/screen_with_safe_area.h"
#include "ui/sembrolith/button.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

namespace meta {

// The lobby: the start button with the next level, settings and profile
// buttons, the portrait, and the chest, coin and lives widgets. It only
// turns taps into events and shows what its presenter gives it.
class MenuScreen final : public engine::ComponentBase<MenuScreen, ui::helpers::ScreenWithSafeArea> {
 public:
  MenuScreen() = default;
  // Lists each widget pointer by hand: a field left out here would fall back to its nullptr
  // default in the copy. The events and subscriptions_ are not listed and so start empty, which
  // keeps a copy from raising taps to the source's listeners.
  MenuScreen(const MenuScreen& other)
      : ComponentBase(other),
        canvas(other.canvas),
        levelChestWidget(other.levelChestWidget),
        startButton(other.startButton),
        levelLabel(other.levelLabel),
        settingsButton(other.settingsButton),
        coinsWidget(other.coinsWidget),
        livesWidget(other.livesWidget),
        userProfileButton(other.userProfileButton),
        userProfileImage(other.userProfileImage) {}

  engine::Event<> ClickedStart;
  engine::Event<> ClickedSettings;
  engine::Event<> ClickedUserProfile;
  engine::Event<> ClickedShop;

  // These pointers are not owned and stay null until assigned, so the getters below can return
  // null.
  engine::Canvas* canvas = nullptr;
  widgets::LevelChestWidget* levelChestWidget = nullptr;
  CalMorren::Sembrolith::UI::Components::Button* startButton = nullptr;
  engine::TextLabel* levelLabel = nullptr;
  CalMorren::Sembrolith::UI::Components::Button* settingsButton = nullptr;
  widgets::CoinsWidget* coinsWidget = nullptr;
  widgets::LivesWidget* livesWidget = nullptr;
  CalMorren::Sembrolith::UI::Components::Button* userProfileButton = nullptr;
  engine::Image* userProfileImage = nullptr;

  [[nodiscard]] widgets::LevelChestWidget* LevelChestWidget() const { return levelChestWidget; }
  [[nodiscard]] widgets::CoinsWidget* CoinsWidget() const { return coinsWidget; }
  [[nodiscard]] widgets::LivesWidget* LivesWidget() const { return livesWidget; }

  void Initialize() override;
  void SetCamera(engine::Camera* camera);
  // "Level {n}", written in full.
  void SetLevelNumber(int level);
  // None clears the portrait.
  void SetUserProfileImage(std::shared_ptr<engine::Sprite> sprite);

 protected:
  // Handlers must not outlive the component they call into, so they are dropped with it.
  void OnDestroy() override { subscriptions_.clear(); }
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  std::vector<engine::Subscription> subscriptions_;
};

inline constexpr std::string_view kMenuScreenPrefab = "Meta/MenuScreen";

void RegisterMenuScreenPrefab();

}  // namespace meta
