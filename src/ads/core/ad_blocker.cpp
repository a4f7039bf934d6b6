/*
 * Builds a canvas that survives scene loads and carries an invisible, stretched button, and passes
 * the button's clicks on through Clicked. Create hands the button to the component, and Awake
 * subscribes to it. Enabling and disabling switch only the button's object, so the root with the
 * component on it stays as it is.
 */
#include "ads/core/ad_blocker.h"

#include "engine/runtime/game_object.h"
#include "engine/ui/anchored_rect.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace ads {
namespace {

// Over every screen of the game, under the ad itself.
constexpr int kBlockerOrder = 999;

}  // namespace

AdBlocker& AdBlocker::Create() {
  engine::GameObject* root = engine::GameObject::Create(kObjectName);
  engine::GameObject::DontDestroyOnLoad(root);
  root->AddComponent<engine::RectTransform>();
  auto& canvas = root->AddComponent<engine::Canvas>();
  canvas.set_sortingLayerName("UI");
  canvas.set_sortingOrder(kBlockerOrder);
  root->AddComponent<engine::GraphicRaycaster>();
  engine::GameObject* area = engine::GameObject::Create("Button", &root->transform());
  // Starts off, so the game keeps its taps until EnableAdBlocker is called.
  area->SetActive(false);
  area->AddComponent<engine::RectTransform>().set_layout(engine::AnchoredRect::Stretch());
  // Invisible, but it takes the taps.
  area->AddComponent<engine::Image>().set_color({0, 0, 0, 0});
  // The button is passed to the constructor because Awake subscribes only if the reference is
  // already set.
  return root->AddComponent<AdBlocker>(&area->AddComponent<engine::Button>());
}

void AdBlocker::Awake() {
  if (button) buttonClicked_ = button->onClick().Subscribe([this] { OnButtonClick(); });
}

void AdBlocker::EnableAdBlocker() {
  if (button) button->gameObject().SetActive(true);
}

void AdBlocker::DisableAdBlocker() {
  if (button) button->gameObject().SetActive(false);
}

void AdBlocker::OnButtonClick() { clicked_.Raise(); }

}  // namespace ads
