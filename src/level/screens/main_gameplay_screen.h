#pragma once

#include <string_view>

#include "engine/runtime/event.h"
#include "level/api/main_gameplay_screen_presenter.h"
#include "ui/helpers/screen_with_safe_area.h"

namespace engine {
class Camera;
class Canvas;
class GameObject;
}  // namespace engine

namespace level::screens {

// The level's main screen: the rectangle the bottle board is fitted into
// and, above it, the orders area; both share one layout column, so hiding
// the orders lets the board take their room.
class MainGameplayScreen final : public engine::ComponentBase<MainGameplayScreen, ui::helpers::ScreenWithSafeArea>,
                                 public level::MainGameplayScreen {
 public:
  MainGameplayScreen() = default;
  MainGameplayScreen(const MainGameplayScreen& other);

  engine::Canvas* canvas = nullptr;
  engine::RectTransform* levelAreaViewRectTransform = nullptr;
  engine::RectTransform* levelOrdersViewRectTransform = nullptr;
  engine::GameObject* levelOrdersView = nullptr;

  engine::Event<> ClickWin;
  engine::Event<> ClickLose;

  engine::RectTransform& LevelAreaViewRectTransform() override { return *levelAreaViewRectTransform; }
  engine::RectTransform* LevelOrdersViewRectTransform() override { return levelOrdersViewRectTransform; }
  [[nodiscard]] engine::GameObject* LevelOrdersView() const { return levelOrdersView; }
  void SetCamera(engine::Camera* camera);

 protected:
  void RemapReferences(const engine::CloneMap& map) override;
};

// A full-screen backdrop behind the board.
class BackgroundGameplayScreen final
    : public engine::ComponentBase<BackgroundGameplayScreen, CalMorren::Sembrolith::UI::Components::Screen> {
 public:
  BackgroundGameplayScreen() = default;
  BackgroundGameplayScreen(const BackgroundGameplayScreen& other) : ComponentBase(other), canvas(other.canvas) {}

  engine::Canvas* canvas = nullptr;
  void SetCamera(engine::Camera* camera);

 protected:
  void RemapReferences(const engine::CloneMap& map) override;
};

inline constexpr std::string_view kMainGameplayScreenPrefab = "Gameplay/MainGameplayScreen";
inline constexpr std::string_view kBackgroundGameplayScreenPrefab = "Gameplay/BackgroundGameplayScreen";

void RegisterMainGameplayScreenPrefabs();

}  // namespace level::screens
