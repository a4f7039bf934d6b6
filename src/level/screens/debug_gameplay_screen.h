#pragma once

#include <string_view>

#include "engine/runtime/component.h"
#include "engine/runtime/event.h"
#include "ui/helpers/screen_with_safe_area.h"
#include "ui/sembrolith/button.h"

namespace engine {
class Camera;
class Canvas;
class TextLabel;
}  // namespace engine

namespace level::screens {

// The testers' overlay during a level: next and previous level, win and
// lose at once, and the level number.
class DebugGameplayScreen final : public engine::ComponentBase<DebugGameplayScreen, ui::helpers::ScreenWithSafeArea> {
 public:
  using Button = CalMorren::Sembrolith::UI::Components::Button;

  DebugGameplayScreen() = default;
  DebugGameplayScreen(const DebugGameplayScreen& other);

  engine::Canvas* canvas = nullptr;
  Button* nextLevelButton = nullptr;
  Button* previousLevelButton = nullptr;
  Button* winButton = nullptr;
  Button* loseButton = nullptr;
  engine::TextLabel* levelNumberText = nullptr;
  engine::TextLabel* perfectBlockText = nullptr;

  engine::Event<> NextLevelButtonClicked;
  engine::Event<> PreviousLevelButtonClicked;
  engine::Event<> WinButtonClicked;
  engine::Event<> LoseButtonClicked;

  void Initialize() override;
  void OnDestroy() override { clicks_.clear(); }
  // "LevelNumber  {n}".
  void SetLevelNumber(int levelNumber);
  // "Perfect Block: True, for column 2 (0-based)"; a column of -1 is "N/A".
  void SetPerfectBlockInfo(bool isPerfect, int targetColumn);
  void SetCamera(engine::Camera* camera);

 protected:
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  std::vector<engine::Subscription> clicks_;
};

inline constexpr std::string_view kDebugGameplayScreenPrefab = "Gameplay/DebugGameplayScreen";

void RegisterDebugGameplayScreenPrefab();

}  // namespace level::screens
