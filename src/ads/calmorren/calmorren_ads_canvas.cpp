/*
 * Builds the object tree of the full-screen house-ad view and registers the builder as a template.
 * The root carries the VideoCanvas and the engine's player, and its children are the backdrop, the
 * video image, the badge and the close button. Taps on the video and the close button go to the
 * VideoCanvas as requests, which gets its references once the parts exist.
 */
#include "ads/calmorren/calmorren_ads_canvas.h"

#include "ads/calmorren/video_canvas.h"
#include "ads/calmorren/video_player.h"
#include "engine/assets/prefab.h"
#include "engine/runtime/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/video/video_player.h"
#include "platform/standin_ui/stand_in_widgets.h"

namespace ads {
namespace {

using platform::standin_ui::Label;
using platform::standin_ui::Place;
using platform::standin_ui::RoundedSprite;
using platform::standin_ui::StandInLook;

// Above the game and its pages, as every full-screen ad.
constexpr int kSortingOrder = 1000;
constexpr float kMargin = 48;
constexpr float kCloseSize = 112;

// The corners are fractions of the parent: {0, 0} to {1, 1} fills it, and the badge's 0.045 to
// 0.17 takes 12.5% of the width.
engine::GameObject* Stretched(engine::GameObject* parent, const char* name, engine::Vector2 min, engine::Vector2 max) {
  engine::GameObject* object = engine::GameObject::Create(name, &parent->transform());
  Place(object, min, max);
  return object;
}

// A square of `size` reference units in the top right corner, inside the
// margin, whatever the screen's aspect.
engine::GameObject* TopRight(engine::GameObject* parent, const char* name, float size) {
  engine::GameObject* object = engine::GameObject::Create(name, &parent->transform());
  auto& rect = object->AddComponent<engine::RectTransform>();
  // Anchors and pivot all sit in the top right corner, so the position is the gap between the two
  // corners and sizeDelta is the full size. The close button thus spans 48 to 160 units from the
  // top and right edges.
  rect.set_anchorMin({1, 1});
  rect.set_anchorMax({1, 1});
  rect.set_pivot({1, 1});
  rect.set_anchoredPosition({-kMargin, -kMargin});
  rect.set_sizeDelta({size, size});
  return object;
}

}  // namespace

engine::GameObject* BuildCalmorrenAdsCanvas(engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create(VideoPlayer::kTemplateName, parent);
  platform::standin_ui::OverlayCanvas(root, kSortingOrder);
  auto& canvas = root->AddComponent<VideoCanvas>();
  // This is the engine's player; the unqualified VideoPlayer, whose template name the root takes,
  // is the one in ads.
  auto& player = root->AddComponent<engine::VideoPlayer>();

  // The bars beside a video of another aspect show the backdrop.
  Stretched(root, "Backdrop", {0, 0}, {1, 1})->AddComponent<engine::Image>().set_color(
      engine::Color::FromHex("#0B1E3F"));
  engine::GameObject* display = Stretched(root, "VideoDisplay", {0, 0}, {1, 1});
  auto& image = display->AddComponent<engine::RawImage>();
  display->AddComponent<engine::Button>().onClick().Listen([&canvas] { canvas.RequestClick(); });

  engine::GameObject* badge = Stretched(root, "AdBadge", {0.045f, 0.925f}, {0.17f, 0.965f});
  badge->AddComponent<engine::Image>().set_sprite(RoundedSprite({136, 76}, engine::Color::FromHex("#FACC15")));
  Label(&badge->transform(), "Ad", 36, StandInLook::Text(), engine::TextAnchor::MiddleCenter, {0, 0}, {1, 1})
      .set_fontStyle(engine::FontStyle::Bold);

  engine::GameObject* close = TopRight(root, "CloseButton", kCloseSize);
  close->AddComponent<engine::Image>().set_sprite(RoundedSprite({kCloseSize, kCloseSize}, StandInLook::Surface()));
  close->AddComponent<engine::Button>().onClick().Listen([&canvas] { canvas.RequestClose(); });
  Label(&close->transform(), "\u2715", 48, StandInLook::Text(), engine::TextAnchor::MiddleCenter, {0, 0}, {1, 1});
  // Stays hidden until VideoCanvas decides that the ad may be closed.
  close->SetActive(false);

  canvas.SetReferences({&image, close, &player});
  return root;
}

// Has to run before the template is requested by this name.
void RegisterCalmorrenAdsCanvas() {
  engine::PrefabRegistry::Register(VideoPlayer::kTemplateName, BuildCalmorrenAdsCanvas);
}

}  // namespace ads
