/*
 * Shows an ad failure text as a banner on a canvas of its own and takes it away after a delay.
 * Showing destroys the banner still up, builds the new one and starts a detached task that ends
 * it. That task holds a reference to its own banner and not to the service, so the timer of a
 * replaced banner finds nothing to destroy and leaves the newer one alone.
 */
#include "app/sandbox/sandbox_screens.h"

#include "engine/async/awaitables.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/log.h"
#include "engine/ui/anchored_rect.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"

namespace sandbox {
namespace {

// Above the level's canvases, below the ad overlay.
constexpr int kBannerOrder = 900;
const engine::Color kSurface = engine::Color::FromHex("#FFFFFFF5");
const engine::Color kText = engine::Color::FromHex("#1F2937");

engine::GameObject* BuildBanner(const char* text) {
  engine::GameObject* root = engine::GameObject::Create("NotificationTip");
  root->AddComponent<engine::RectTransform>();
  auto& canvas = root->AddComponent<engine::Canvas>();
  canvas.set_sortingLayerName("UI");
  canvas.set_sortingOrder(kBannerOrder);
  engine::GameObject* panel = engine::GameObject::Create("Panel", &root->transform());
  auto& rect = panel->AddComponent<engine::RectTransform>();
  rect.set_layout(engine::AnchoredRect::Stretch());
  // The anchors span 8% to 92% of the width and 84% to 92% of the height: 840 by 160 units on a
  // canvas of 1000 by 2000.
  rect.set_anchorMin({0.08f, 0.84f});
  rect.set_anchorMax({0.92f, 0.92f});
  auto& image = panel->AddComponent<engine::Image>();
  image.set_color(kSurface);
  // Neither the panel nor the label takes raycasts, so a tap on the banner reaches what lies under
  // it.
  image.set_raycastTarget(false);
  engine::GameObject* label = engine::GameObject::Create("Label", &panel->transform());
  label->AddComponent<engine::RectTransform>().set_layout(engine::AnchoredRect::Stretch());
  auto& text_label = label->AddComponent<engine::TextLabel>();
  text_label.set_text(text);
  text_label.set_color(kText);
  text_label.set_fontSize(28);
  text_label.set_alignment(engine::TextAnchor::MiddleCenter);
  text_label.set_raycastTarget(false);
  return root;
}

engine::Task<> HideAfter(engine::ObjectRef<engine::GameObject> banner, float duration) {
  // Unscaled time keeps running while the game's time scale is zero, so a pause does not hold the
  // banner up.
  co_await engine::Delay(duration, engine::DelayType::Unscaled);
  if (banner) engine::Object::Destroy(banner.get());
}

}  // namespace

SandboxNotificationTip::~SandboxNotificationTip() {
  if (banner_) engine::Object::Destroy(banner_.get());
}

void SandboxNotificationTip::ShowAdFailure(bool wasShown, float duration) {
  if (banner_) engine::Object::Destroy(banner_.get());
  const char* text = wasShown ? kAdNotWatchedText : kAdNotAvailableText;
  engine::Log::Info(text);
  banner_ = BuildBanner(text);
  HideAfter(banner_, duration).Forget();
}

}  // namespace sandbox
