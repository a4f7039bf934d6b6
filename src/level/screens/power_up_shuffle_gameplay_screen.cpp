/*
 * Builds the dimming layer shown during a shuffle and makes its whole surface a button whose taps
 * become the screen's Clicked event. Initialize ties the root object's activity to the screen's
 * own opening and closing events, so callers just open and close it.
 */
#include "level/screens/power_up_shuffle_gameplay_screen.h"

#include <string>

#include "engine/assets/prefab.h"
#include "engine/runtime/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "level/screens/screen_parts.h"

namespace level::screens {
namespace {

// How dark the layer makes the level.
constexpr float kDim = 0.45f;

engine::GameObject* BuildShuffleOverlay(engine::Transform* parent) {
  const auto style = GameplayScreensStyle::Load();
  if (!style) return nullptr;
  engine::GameObject* root = parts::CreateScreenRoot("PowerUpShuffleGameplayScreen", parent);
  engine::RectTransform& layer = parts::Child("Background", root->transform());
  layer.set_layout(engine::AnchoredRect::Stretch());
  auto& background = layer.gameObject().AddComponent<CalMorren::Sembrolith::UI::Components::Button>();
  // Black at 0.45 leaves 55% of the level's brightness, so white comes out at 0.55. The image also
  // gives the button a surface to be tapped.
  layer.gameObject().AddComponent<engine::Image>().set_color(engine::Color{0, 0, 0, kDim});
  auto& screen = root->AddComponent<PowerUpShuffleGameplayScreen>();
  screen.canvas = root->GetComponent<engine::Canvas>();
  screen.backgroundButton = &background;
  // Lists the button with the screen so that it is initialised, ticked and made interactive along
  // with it.
  parts::Adopt(screen, background);
  parts::FinishScreen(*root, screen, *style);
  return root;
}

}  // namespace

void PowerUpShuffleGameplayScreen::RemapReferences(const engine::CloneMap& map) {
  Screen::RemapReferences(map);
  canvas = map(canvas);
  // Must be mapped before Initialize subscribes, or a clone would listen to the source's
  // background.
  backgroundButton = map(backgroundButton);
}

void PowerUpShuffleGameplayScreen::Initialize() {
  Screen::Initialize();
  if (backgroundButton != nullptr)
    background_ =
        backgroundButton->Clicked().Subscribe([this](CalMorren::Sembrolith::UI::IClickable&) { Clicked.Raise(); });
  // Activated at the start so that the opening animation can be seen.
  openStart_ = OpenStart.Subscribe([this](Screen&) { gameObject().SetActive(true); });
  // Waits for the end of closing; switching off sooner would cut the fade short.
  closeComplete_ = CloseComplete.Subscribe([this](Screen&) { gameObject().SetActive(false); });
}

void PowerUpShuffleGameplayScreen::SetCamera(engine::Camera* camera) {
  if (canvas != nullptr) canvas->set_worldCamera(camera);
}

void RegisterPowerUpShuffleGameplayScreenPrefab() {
  engine::PrefabRegistry::Register(std::string(kPowerUpShuffleGameplayScreenPrefab), BuildShuffleOverlay, {"Gameplay"});
}

}  // namespace level::screens
